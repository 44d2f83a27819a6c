#pragma once

#include <functional>
#include <string>

#include "runtime/net/Http.h"

namespace quonta {

class Main;

/// Loads the text at one address of the app server's JSON interface, with a time-out and retries. A failure
/// while the app is suspended suspends the loader too, at no cost to its retries.
class ApiHelper {
 public:
  using CompletionHandler = std::function<void(const std::string& reply)>;
  /// `end`: no further attempt will follow.
  using ErrorHandler = std::function<void(const std::string& description, bool end)>;

  static constexpr int WITHOUT_LIMIT = -1;

  explicit ApiHelper(const Main& main) : main_(main) {}
  ApiHelper(const ApiHelper&) = delete;

  /// Replaces any load under way. While the loader is suspended it waits for `resume`.
  void load(std::string url, CompletionHandler completionHandler = {}, ErrorHandler errorHandler = {},
            int retryCount = 0);
  /// Abandons the attempt or the wait under way.
  void suspend();
  /// If suspended with a reply still owed, asks again at once.
  void resume();

 private:
  void attempt();
  void stop();
  void onReply(const rt::HttpReply& reply);
  void fail(const std::string& description);

  const Main& main_;
  std::string url_;
  CompletionHandler completionHandler_;
  ErrorHandler errorHandler_;
  int retryCount_ = 0;
  int currentRetryCount_ = 0;
  bool isSuspended_ = false;
  rt::Subscription request_, timeoutTimer_, retryTimer_;
};

}  // namespace quonta
