#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/native/Extension.h"

namespace quonta {

/// Subscribes the device to remote notifications and hands its token to the push server, once and without a
/// retry. It must live until the token has been sent.
class ZtPushIOS {
 public:
  ZtPushIOS(std::string app_id, std::string client_id, std::string domain);

  /// Makes the system ask the player. Ignored within a minute of the last call, on a device that shows no
  /// notifications, and if the application descriptor names no push environment.
  void _regist();

  /// "production", "development" or empty. Production wins, and an entry that is commented out does not
  /// count.
  static std::string pushEnvironment(std::string descriptor);

 private:
  void sendToken(const std::string& token);

  const std::string app_id_, client_id_, domain_, apn_div_;
  std::int64_t regDate_ = 0;
  std::unique_ptr<rt::ExtensionContext> remoteNot_;
  rt::Subscription status_, request_;
};

}  // namespace quonta
