#pragma once

#include "runtime/native/Extension.h"

namespace host {

/// Asks for permission at the top of the screen, without holding up the game, and answers a yes with a
/// made-up device token. No notification ever comes.
class NotificationsStandIn : public rt::Extension {
 public:
  rt::NativeValue call(const std::string& function, const rt::NativeArguments& arguments) override;

  std::string token = "stand-in-device-token";
  int subscriptions = 0;
};

}  // namespace host
