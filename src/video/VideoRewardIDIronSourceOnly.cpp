/*
 * Asks the app server for a key until a reply can be read. An error, an unreadable reply or a
 * time-out ends an attempt, and the next one waits for a tick of a repeating timer. `state_`
 * decides what ticks and resumes may do, so that a tick during an attempt does not start a second
 * one.
 */
#include "video/VideoRewardIDIronSourceOnly.h"

#include <algorithm>
#include <optional>

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"

namespace quonta {
namespace {

// The server spells the name so.
constexpr const char* PATH = "/api_v1/get_ironsorce.php";
constexpr const char* IRONSOURCE_KEY_AND = "ironsorce_and";
constexpr double TIMEOUT = 10'000;
constexpr double RETRY_PERIOD = 15'000;

/// Nothing if the text is not URL-encoded name=value pairs.
std::optional<std::string> readKey(std::string_view text) {
  std::string key;
  while (!text.empty()) {
    const std::string_view pair = text.substr(0, text.find('&'));
    // For "a=1&b=2" this drops 4 characters, then 3: the last pair has no separator after it, and
    // `remove_prefix` must not go past the end.
    text.remove_prefix(std::min(text.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    // One pair without "=" makes the whole reply unreadable, which counts as a failure and is
    // tried again.
    if (equals == pair.npos) return std::nullopt;
    if (rt::percentDecode(pair.substr(0, equals)) == IRONSOURCE_KEY_AND)
      key = rt::percentDecode(pair.substr(equals + 1));
  }
  return key;
}

}  // namespace

VideoRewardIDIronSourceOnly::VideoRewardIDIronSourceOnly(const Main& main, OnKey onKey)
    : main_(main), onKey_(std::move(onKey)) {
  attempt();
}

void VideoRewardIDIronSourceOnly::_fukki() {
  if (state_ == State::WAITING_FOR_RESUME) waitForTick();
}

void VideoRewardIDIronSourceOnly::attempt() {
  state_ = State::ATTEMPTING;
  const std::string url = "http://" + main_.domain + PATH + "?app_id=" + std::to_string(Main::appID) +
                          "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
  request_ = rt::runtime().http.get({url}, [this](const rt::HttpReply& reply) { onReply(reply); });
  timeout_timer_ = rt::runtime().loop.after(TIMEOUT, [this] { fail(); });
}

void VideoRewardIDIronSourceOnly::endAttempt(State next) {
  state_ = next;
  request_.cancel();
  timeout_timer_.cancel();
}

void VideoRewardIDIronSourceOnly::onReply(const rt::HttpReply& reply) {
  const std::string text = MyUtil::trim(reply.body);
  const auto key = reply.ok() ? readKey(text) : std::nullopt;
  if (!key) return fail();
  endAttempt(State::DONE);
  send_timer_.cancel();
  // Blank text gives an empty key, not a failure, so the fetching is over even though nobody is
  // called.
  if (!text.empty()) onKey_(*key);
}

void VideoRewardIDIronSourceOnly::fail() {
  endAttempt(State::WAITING_FOR_RESUME);
  if (!main_.chudanFlg) waitForTick();
}

void VideoRewardIDIronSourceOnly::waitForTick() {
  state_ = State::WAITING_FOR_TICK;
  // The timer runs on across attempts. After a first failure at 0 s an attempt starts at 15 s; if
  // that times out at 25 s, the next comes at 30 s, not 40 s.
  if (send_timer_.active()) return;
  send_timer_ = rt::runtime().loop.every(RETRY_PERIOD, [this] {
    if (state_ == State::WAITING_FOR_TICK) attempt();
  });
}

}  // namespace quonta
