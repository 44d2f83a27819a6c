/*
 * Mixes the playing sounds into one stereo stream and reports finished plays to the game. The
 * mixer owns its voices, which voicesLock_ guards against the thread that calls mix, but holds
 * channels weakly, so whoever called play decides how long a sound lasts. Each frame first moves
 * the voices by the loop's clock if no device drives them, then delivers completions, then drops
 * voices that are over.
 */
#include "runtime/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "runtime/Error.h"

namespace rt {

Mixer::Mixer(Loop& loop, std::string library)
    : loop_(loop), library_(std::move(library)), frame_(loop.frameBegin.connect([this] { onFrame(); })) {}

std::shared_ptr<const Sound> Mixer::load(std::string_view name) const {
  try {
    return std::make_shared<const Sound>(library_ + "/" + std::string(name) + ".ogg");
  } catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return nullptr;
  }
}

std::shared_ptr<Channel> Mixer::play(std::shared_ptr<const Sound> sound, const PlayOptions& options,
                                     std::function<void()> onComplete) {
  // The time since the last frame, which may be a whole suspension, is not the new voice's.
  followLoop();
  auto voice = std::make_shared<Voice>(std::move(sound), options);
  auto channel = std::make_shared<Channel>(voice, std::move(onComplete));
  channels_.push_back(channel);
  const std::scoped_lock lock(voicesLock_);
  voices_.push_back(std::move(voice));
  return channel;
}

void Mixer::stopAll() {
  const std::scoped_lock lock(voicesLock_);
  // Sets a flag only; a later mix or skip brings the gain to zero, and onFrame then removes the
  // voice.
  for (const auto& voice : voices_) voice->stop();
}

void Mixer::mix(std::span<StereoSample> out) {
  std::ranges::fill(out, StereoSample{});
  const std::scoped_lock lock(voicesLock_);
  for (const auto& voice : voices_) voice->mixInto(out);
  for (auto& [left, right] : out) {
    left = std::clamp(left, -1.0F, 1.0F);
    right = std::clamp(right, -1.0F, 1.0F);
  }
}

void Mixer::onFrame() {
  followLoop();
  deliverCompletions();

  // Done here so that the device's thread never spends its time freeing memory.
  const std::scoped_lock lock(voicesLock_);
  std::erase_if(voices_, [](const auto& voice) { return voice->over(); });
}

void Mixer::followLoop() {
  // Rounding the whole time, not each step, keeps errors from adding up: 16 and 32 ms are samples
  // 706 and 1411. The mark moves even with a device attached, so that detaching it does not make
  // the voices skip the whole time it ran.
  const std::int64_t now = std::llround(loop_.now() * SAMPLE_RATE / 1000);
  const std::int64_t samples = now - std::exchange(loopSample_, now);
  if (deviceAttached_ || samples <= 0) return;
  const std::scoped_lock lock(voicesLock_);
  for (const auto& voice : voices_) voice->skip(samples);
}

void Mixer::deliverCompletions() {
  std::erase_if(channels_, [](const auto& channel) { return channel.expired(); });
  // A callback may call play, which grows channels_ and would invalidate the iterators of a loop
  // over it.
  const auto snapshot = channels_;
  for (const auto& weak : snapshot) {
    // Locked anew for each event, because the one before may have dropped the channel.
    while (const auto channel = weak.lock()) {
      if (!channel->completionDue()) break;
      // Counted first, so that a callback that throws is not called again for the same play.
      ++channel->playsReported_;
      if (channel->onComplete_) channel->onComplete_();
    }
  }
}

}  // namespace rt
