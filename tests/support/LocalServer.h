#pragma once

#include "adserver/Server.h"
#include "frame/Settings.h"
#include "runtime/net/Http.h"

namespace quonta::test {

using adserver::Answer;

/// The sample server, in step with virtual time: while it lives, requests reach it one by one in the order
/// they were made, and each reply arrives at the client's next poll, at most 10 virtual milliseconds later.
/// Only what it is scripted to `hang` on lets time pass. Declare it before the `App`:
///
///     LocalServer server;
///     App app{rt::DeviceKind::IOS, server.settings()};
class LocalServer : public adserver::Server {
 public:
  LocalServer() {
    rt::Http::setLockstep([this](const std::string& address) { return !holds(address); });
  }
  ~LocalServer() { rt::Http::setLockstep({}); }

  /// Every host is this server.
  Settings settings() const { return Settings::parse(config(), "the local server's config"); }
};

}  // namespace quonta::test
