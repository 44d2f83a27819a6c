#pragma once

#include <string>

#include "runtime/net/Http.h"
#include "video/IVideoRewards.h"

namespace quonta {

/// Fetches Android's ironSource key from the app server, from its creation until a reply can be read.
class VideoRewardIDIronSourceOnly final : public IVideoResume {
 public:
  using OnKey = std::function<void(const std::string& key)>;

  /// `onKey` is called at most once: with an empty key if the reply names none, and never if it is blank.
  VideoRewardIDIronSourceOnly(const Main& main, OnKey onKey);
  VideoRewardIDIronSourceOnly(const VideoRewardIDIronSourceOnly&) = delete;

  void _fukki() override;

 private:
  enum class State { ATTEMPTING, WAITING_FOR_TICK, WAITING_FOR_RESUME, DONE };

  void attempt();
  void endAttempt(State next);
  void onReply(const rt::HttpReply& reply);
  void fail();
  void waitForTick();

  const Main& main_;
  OnKey onKey_;
  State state_ = State::ATTEMPTING;
  rt::Subscription request_, timeout_timer_, send_timer_;
};

}  // namespace quonta
