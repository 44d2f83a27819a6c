#pragma once

#include <memory>
#include <string>

#include "runtime/native/Extension.h"

namespace quonta {

/// The activation tracker's extension. After `init` it is told by itself whenever the app comes to the front.
class TenjinANE {
 public:
  static constexpr const char* EXTENSION_ID = "ane.norvane.tenjin";

  static bool isSupported();
  /// Nothing follows on the desktop, or if the native side is missing or fails. The key is never logged.
  void init(const std::string& key);

 private:
  bool tryCall(const char* function, const rt::NativeArguments& arguments = {});

  std::unique_ptr<rt::ExtensionContext> context_;
  rt::Subscription status_, activated_;
};

}  // namespace quonta
