#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Loop.h"

namespace rt {

struct HttpRequest {
  std::string url;
  /// Sent as the Content-Type header unless empty.
  std::string contentType;
  /// A longer body fails the request.
  std::size_t maxBytes = 1 << 20;
};

struct HttpReply {
  /// Why the request failed, in one line; empty if it did not. A status outside 2xx is a failure.
  std::string error;
  /// 0 if no server answered.
  int status = 0;
  /// Where the body came from: the address asked for, letter for letter, unless the server redirected.
  std::string url;
  std::string body;

  bool ok() const { return error.empty(); }
};

/// GET requests that never block the loop. Only http and https are fetched, redirects included; any other
/// address, or one without a host, fails without touching the network. A server that falls silent is given up
/// after a minute; shorter time-outs are the caller's.
class Http {
 public:
  using Callback = std::function<void(const HttpReply&)>;
  using Lockstep = std::function<bool(const std::string& url)>;

  explicit Http(Loop& loop);
  ~Http();

  /// `done` is called once, as an event of its own and never from inside `get`. Dropping the handle abandons
  /// the request.
  Subscription get(HttpRequest request, Callback done);
  /// Requests that are neither answered nor abandoned.
  int pending() const;

  /// For virtual time, which would outrun any real server: every client of the process sends one request at a
  /// time, and holds its loop until the reply is there or `keepWaiting` says no. Empty switches it off.
  static void setLockstep(Lockstep keepWaiting);

 private:
  class Transfer;
  struct Caller;
  struct Session;

  void poll();
  void advance();
  void deliver();

  Loop& loop_;
  /// Made for the first request that needs the network.
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  Subscription polling_;
};

}  // namespace rt
