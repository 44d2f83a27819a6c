#pragma once

#include <optional>
#include <string>

#include "runtime/Device.h"

namespace host {

struct Options {
  /// Empty for the user's data folder.
  std::string dataDir;
  std::string configFile;
  rt::Device device;

  /// Nothing if the command line only asked for help, which has then been printed. Throws `rt::Error`.
  static std::optional<Options> parse(int argc, const char* const* argv);
};

}  // namespace host
