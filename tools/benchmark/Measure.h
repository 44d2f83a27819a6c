#pragma once

#include <string>
#include <vector>

namespace benchmark {

/// Milliseconds of real time since the process was started, its loading included.
double processAge();
/// Milliseconds of processor time used by all threads.
double processorTime();
double residentMiB();
double peakResidentMiB();

/// The value that this share of the values does not exceed.
double percentile(std::vector<double> values, double share);
/// Prints the line "name value".
void report(const std::string& name, double value);

}  // namespace benchmark
