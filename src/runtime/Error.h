#pragma once

#include <stdexcept>

namespace rt {

/// A fault in the package or the program. The message is one line that names the culprit; the host prints
/// it and exits.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
