#pragma once

#include <string>

#include "runtime/Signal.h"

namespace quonta {

class MySqlLite;

/// Tells the app server that the app was installed.
class MyDB {
 public:
  /// The numbers that the server knows them by.
  enum class Os { IOS = 1, OTHER = 2 };

  /// Any reply within three seconds saves the key `install`; a failure saves nothing and is not retried.
  /// Nothing while a request is in flight.
  void _install(const std::string& domain, const std::string& appPrefix, MySqlLite& so, Os os);

 private:
  rt::Subscription request_, timer_;
};

}  // namespace quonta
