#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/native/Extension.h"

namespace host {

/// A native side with nothing to show: each function has a fixed result, and the calls go no further than a
/// list. It stands in for the advertising id, tweets, analytics and the activation tracker.
class QuietStandIn : public rt::Extension {
 public:
  using Results = std::map<std::string, rt::NativeValue>;

  explicit QuietStandIn(Results functions) : results(std::move(functions)) {}

  rt::NativeValue call(const std::string& function, const rt::NativeArguments& arguments) override;

  /// By function. A call of any other function fails.
  Results results;
  /// Each call as its function and its texts, joined by blanks: "logEvent clear_hako_7".
  std::vector<std::string> calls;
};

}  // namespace host
