/*
 * Reads the process's times and memory from the system's clocks and /proc, and condenses frame
 * times into percentiles. Ages are differences between the boot clock and the start time that the
 * kernel recorded, so they include the loading before main.
 */
#include "benchmark/Measure.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "runtime/Files.h"

namespace benchmark {

namespace {

double milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// In milliseconds since the machine's start.
double processStart() {
  constexpr int FIELDS_AFTER_NAME = 20;
  // The program's name stands in parentheses and may itself hold blanks or parentheses, so
  // counting starts behind the last one. The twentieth field from there is the start time in clock
  // ticks.
  const std::string stat = rt::readFile("/proc/self/stat").value();
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string ticks;
  for (int i = 0; i < FIELDS_AFTER_NAME; ++i) fields >> ticks;
  // At 100 ticks a second, 12345 ticks become 123450 ms.
  return std::stod(ticks) * 1000 / sysconf(_SC_CLK_TCK);
}

double statusMiB(const std::string& key) {
  // The number behind the key is in kB: "VmRSS: 20480 kB" gives 20.
  const std::string status = rt::readFile("/proc/self/status").value();
  return std::stod(status.substr(status.find(key) + key.size())) / 1024;
}

}  // namespace

double processAge() {
  static const double start = processStart();
  // This clock counts from boot with time asleep included, as the start time does; another clock
  // would not match it.
  return milliseconds(CLOCK_BOOTTIME) - start;
}

double processorTime() { return milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

double residentMiB() { return statusMiB("VmRSS:"); }

double peakResidentMiB() { return statusMiB("VmHWM:"); }

bool restartPeak() {
  constexpr std::string_view RESET_PEAK = "5";
  return rt::writeFile("/proc/self/clear_refs", RESET_PEAK);
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The index is rounded down: of ten values, a share of 0.99 gives index 8, the second largest.
  // The share must lie between 0 and 1.
  return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

void FrameTimes::add(double milliseconds) {
  ++count_;
  // A time of 16.675 ms goes to bin 1667; from 250 ms on, times are kept singly. Negative times
  // count as 0.
  const auto bin = static_cast<std::size_t>(std::max(milliseconds, 0.0) / BIN_MS);
  if (bin < BINS) {
    ++bins_[bin];
  } else {
    longer_.push_back(milliseconds);
  }
}

void FrameTimes::clear() {
  std::ranges::fill(bins_, 0);
  longer_.clear();
  count_ = 0;
}

double FrameTimes::percentile(double share) const {
  if (count_ == 0) return 0;
  // The same frame as the sorted list's element at this index.
  const auto index = static_cast<std::size_t>(share * static_cast<double>(count_ - 1));
  std::size_t below = 0;
  for (std::size_t bin = 0; bin < BINS; ++bin) {
    below += bins_[bin];
    // The first bin that takes the running count past the index holds the frame; its lower edge is
    // returned.
    if (below > index) return static_cast<double>(bin) * BIN_MS;
  }
  std::vector<double> longer = longer_;
  std::ranges::sort(longer);
  // All binned frames come before the longer ones, so their count is taken off: with 98 binned and
  // 4 longer, a share of 0.99 gives index 99, the second of the longer.
  return longer[index - below];
}

void report(const std::string& name, double value) {
  std::printf("%s %.2f\n", name.c_str(), value);
  std::fflush(stdout);
}

}  // namespace benchmark
