#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "runtime/sound/Sound.h"

namespace rt {

struct PlayOptions {
  double startMs = 0;
  /// A factor of the recording's own level; above 1 it amplifies.
  double volume = 1;
  /// How often the sound plays through. Each further play joins the last without a gap.
  int plays = 1;
  /// Where the plays after the first begin.
  double repeatFromMs = 0;
};

/// One sound on its way through the mixer. The mixer moves it on, under its lock and on any thread;
/// the loop's thread steers it through the atomics and so never waits for the decoder.
class Voice {
 public:
  Voice(std::shared_ptr<const Sound> sound, const PlayOptions& options);

  double positionMs() const { return static_cast<double>(position_) * 1000 / SAMPLE_RATE; }
  double volume() const { return volume_; }
  void setVolume(double volume) { volume_ = volume; }
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }
  int playsCompleted() const { return playsCompleted_; }

  /// Adds the next samples to `out`.
  void mixInto(std::span<StereoSample> out);
  /// Moves on as `mixInto` would, without decoding.
  void skip(std::int64_t samples);
  /// Nothing more will be heard of it.
  bool over() const { return playsCompleted_ >= plays_ || (stopped_ && gain_.value_or(0) == 0); }

 private:
  float targetGain() const { return stopped_ ? 0 : static_cast<float>(volume_); }
  std::int64_t samplesLeftInPlay() const { return sound_->sampleCount() - position_; }
  void advanceInPlay(std::int64_t samples);

  const std::shared_ptr<const Sound> sound_;
  const int plays_;
  const std::int64_t repeatFrom_;
  std::atomic<std::int64_t> position_;
  std::atomic<double> volume_;
  std::atomic<bool> stopped_ = false;
  std::atomic<int> playsCompleted_ = 0;
  /// Unset until the first sample is heard.
  std::optional<float> gain_;
  std::optional<SoundStream> stream_;
};

}  // namespace rt
