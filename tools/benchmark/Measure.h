#pragma once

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
/// Prints the line "name value".
void report(const std::string& name, double value);

}  // namespace benchmark
