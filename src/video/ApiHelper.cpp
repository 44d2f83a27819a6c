/*
 * Repeats one request until a reply comes, the retries run out or the loader is suspended. Each
 * attempt sets a reply against a 10 second time-out; whichever comes first calls `stop`, which
 * cancels the other. After a failure the next attempt waits 15 seconds.
 */
#include "video/ApiHelper.h"

#include <utility>

#include "frame/Main.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double TIMEOUT = 10'000;
constexpr double RETRY_WAIT = 15'000;

}  // namespace

void ApiHelper::load(std::string url, CompletionHandler completionHandler, ErrorHandler errorHandler,
                     int retryCount) {
  url_ = std::move(url);
  completionHandler_ = std::move(completionHandler);
  errorHandler_ = std::move(errorHandler);
  retryCount_ = retryCount;
  currentRetryCount_ = 0;
  attempt();
}

void ApiHelper::suspend() {
  isSuspended_ = true;
  stop();
}

void ApiHelper::resume() {
  if (!isSuspended_ || !completionHandler_) return;
  isSuspended_ = false;
  attempt();
}

void ApiHelper::attempt() {
  stop();
  if (isSuspended_) return;
  timeoutTimer_ = rt::runtime().loop.after(TIMEOUT, [this] { fail("Timeout."); });
  request_ = rt::runtime().http.get({.url = url_, .contentType = "application/json"},
                                    [this](const rt::HttpReply& reply) { onReply(reply); });
}

void ApiHelper::stop() {
  request_.cancel();
  timeoutTimer_.cancel();
  retryTimer_.cancel();
}

void ApiHelper::onReply(const rt::HttpReply& reply) {
  if (!reply.ok()) return fail("IOError. " + reply.error);
  stop();
  // The handler is moved out before it runs, so it may start a new `load`; an empty
  // `completionHandler_` also tells `resume` that no reply is owed.
  if (const auto handler = std::exchange(completionHandler_, nullptr)) handler(reply.body);
}

void ApiHelper::fail(const std::string& description) {
  stop();
  // With `retryCount_` at 2 there are up to three attempts: failures at counts 0 and 1 are
  // retried, the one at 2 reports the end.
  const bool again = retryCount_ == WITHOUT_LIMIT || currentRetryCount_ < retryCount_;
  if (const auto handler = errorHandler_) handler(description, !again);
  // `stop` has cancelled the time-out above, so an active one here means that the handler began a
  // new `load`.
  const bool handlerTookOver = isSuspended_ || timeoutTimer_.active();
  if (!again || handlerTookOver) return;
  if (main_.chudanFlg) return suspend();
  retryTimer_ = rt::runtime().loop.after(RETRY_WAIT, [this] {
    ++currentRetryCount_;
    attempt();
  });
}

}  // namespace quonta
