/*
 * Fetches a tracker's switch over HTTP and calls the subclass's `setUp` on a yes. Each attempt
 * races its reply against a timeout, and a bad reply or the timeout ends in `onFailure`, which
 * cancels both. From there a repeating timer makes the next attempt, or a flag holds it back until
 * `_fukki`.
 */
#include "social/AnalyticsBase.h"

#include <utility>

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double TIMEOUT_MS = 10'000;
constexpr double RETRY_MS = 15'000;
constexpr std::string_view ADD_OK = "1";

std::string gateUrl(const Main& main, std::string_view path) {
  const rt::Device& device = rt::runtime().device;
  const char* os = device.isIos() ? "ios" : device.isAndroid() ? "android" : "";
  return "http://" + main.settings.stats_domain + std::string(path) +
         "?app_id=" + std::to_string(Main::appID) + "&os=" + os;
}

}  // namespace

AnalyticsBase::AnalyticsBase(std::string_view gatePath, std::string_view language)
    : main(Main::getInstance()), checkUrl_(gateUrl(main, gatePath)) {
  if (language.empty() || language == rt::runtime().device.language) ask();
}

void AnalyticsBase::ask() {
  retryDue_ = false;
  request_ = rt::runtime().http.get({checkUrl_}, [this](const rt::HttpReply& reply) { onReply(reply); });
  timeoutTimer_ = rt::runtime().loop.after(TIMEOUT_MS, [this] { onFailure(); });
}

void AnalyticsBase::onReply(const rt::HttpReply& reply) {
  if (!reply.ok()) return onFailure();
  timeoutTimer_.cancel();
  // Any good reply ends the beat, so a no is not asked again.
  sendTimer_.cancel();
  if (MyUtil::trim(reply.body) == ADD_OK) setUp();
}

void AnalyticsBase::onFailure() {
  request_.cancel();
  timeoutTimer_.cancel();
  if (main.chudanFlg) {
    chudanFlg_ = true;
  } else {
    retryOnTheBeat();
  }
}

// The first failure sets the beat; later ones wait for its next tick.
void AnalyticsBase::retryOnTheBeat() {
  retryDue_ = true;
  // If the first failure comes at 0 s, the ticks fall at 15 s and 30 s. An attempt made at 15 s
  // that times out at 25 s is therefore repeated at 30 s, not at 40 s.
  if (sendTimer_.active()) return;
  sendTimer_ = rt::runtime().loop.every(RETRY_MS, [this] {
    // While a failure waits for `_fukki`, `retryDue_` stays false and the ticks pass without
    // asking.
    if (retryDue_) ask();
  });
}

void AnalyticsBase::_fukki() {
  if (std::exchange(chudanFlg_, false)) retryOnTheBeat();
}

}  // namespace quonta
