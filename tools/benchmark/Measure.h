#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace benchmark {

/// Milliseconds of real time since the process was started, its loading included.
double processAge();
/// Milliseconds of processor time used by all threads.
double processorTime();
double residentMiB();
/// Since the process started, or since the last `restartPeak`.
double peakResidentMiB();
/// Lets the peak start again from the memory resident now. False where the system does not allow it.
bool restartPeak();

/// The value that this share of the values does not exceed.
double percentile(std::vector<double> values, double share);
/// Frame times, counted in bins of a hundredth of a millisecond: they take the same small room however many
/// frames are played, in the memory that the benchmark measures.
class FrameTimes {
 public:
  void add(double milliseconds);
  void clear();
  /// The time that this share of the frames does not exceed, to a hundredth of a millisecond; 0 if none.
  double percentile(double share) const;

 private:
  static constexpr double BIN_MS = 0.01;
  static constexpr std::size_t BINS = 25'000;

  std::vector<std::uint32_t> bins_ = std::vector<std::uint32_t>(BINS);
  /// Those beyond the last bin, which are few.
  std::vector<double> longer_;
  std::size_t count_ = 0;
};

/// Prints the line "name value".
void report(const std::string& name, double value);

}  // namespace benchmark
