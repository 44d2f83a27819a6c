/*
 * Moves one sound through its plays, either decoding it into the mix or just counting samples.
 * mixInto and skip both cut their work at the end of a play and leave the step into the next to
 * advanceInPlay, so both clocks count plays alike.
 */
#include "runtime/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {
namespace {

// A jump in level is heard as a click, so the gain glides: from 1 to silence in about 6 ms.
constexpr float GAIN_STEP = 1.0F / 256;
constexpr std::int64_t BLOCK_SAMPLES = 256;

std::int64_t sampleAt(double ms, const Sound& sound) {
  // One second is sample 44100. The upper bound is the last sample, so that a play has at least
  // one left and the loops below advance.
  return std::clamp<std::int64_t>(std::llround(ms * SAMPLE_RATE / 1000), 0, sound.sampleCount() - 1);
}

}  // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, const PlayOptions& options)
    : sound_(std::move(sound)),
      plays_(options.plays),
      repeatFrom_(sampleAt(options.repeatFromMs, *sound_)),
      position_(sampleAt(options.startMs, *sound_)),
      volume_(options.volume) {}

void Voice::mixInto(std::span<StereoSample> out) {
  const float target = targetGain();
  // From its start a recording keeps its attack; entered in the middle, it glides in.
  if (!gain_) gain_ = position_ == 0 ? target : 0;
  if (*gain_ == 0 && target == 0) return skip(std::ssize(out));
  if (!stream_) stream_.emplace(*sound_);

  std::array<StereoSample, BLOCK_SAMPLES> block;
  while (!out.empty() && !over()) {
    // With 600 samples left in the play and 1024 wanted, the blocks are 256, 256 and 88; the next
    // starts at repeatFrom_.
    const std::int64_t count = std::min<std::int64_t>({std::ssize(out), BLOCK_SAMPLES, samplesLeftInPlay()});
    const auto decoded = std::span(block).first(static_cast<std::size_t>(count));
    stream_->read(position_, decoded);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      gain_ = std::clamp(target, *gain_ - GAIN_STEP, *gain_ + GAIN_STEP);
      out[i].left += decoded[i].left * *gain_;
      out[i].right += decoded[i].right * *gain_;
    }
    advanceInPlay(count);
    out = out.subspan(decoded.size());
  }
}

void Voice::skip(std::int64_t samples) {
  // Nobody hears a skipped stretch, so the gain jumps and a stopped voice is over at once.
  gain_ = targetGain();
  while (samples > 0 && !over()) {
    const std::int64_t count = std::min(samples, samplesLeftInPlay());
    advanceInPlay(count);
    samples -= count;
  }
}

void Voice::advanceInPlay(std::int64_t samples) {
  if (samples < samplesLeftInPlay()) {
    position_ += samples;
    return;
  }
  // With plays_ at 2, the first end returns to repeatFrom_; the second leaves the position at the
  // end.
  position_ = playsCompleted_ + 1 < plays_ ? repeatFrom_ : sound_->sampleCount();
  ++playsCompleted_;
}

}  // namespace rt
