#include "host/standins/QuietStandIn.h"

#include "runtime/Error.h"
#include "runtime/Runtime.h"

namespace host {

rt::NativeValue QuietStandIn::call(const std::string& function, const rt::NativeArguments& arguments) {
  std::string& noted = calls.emplace_back(function);
  for (const auto& argument : arguments) {
    if (const auto* text = std::get_if<std::string>(&argument)) noted += " " + *text;
  }
  // The arguments stay out of the log: one of them is a key.
  rt::debugLog("stand-in: " + function);
  const auto found = results.find(function);
  if (found == results.end()) throw rt::Error("the stand-in has no function " + function);
  return found->second;
}

}  // namespace host
