#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Loop.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/Voice.h"

namespace rt {

/// A playing sound. Dropping the channel stops the sound and cancels its completion events.
class Channel {
 public:
  /// Channels are made by Mixer::play.
  Channel(std::shared_ptr<Voice> voice, std::function<void()> onComplete)
      : voice_(std::move(voice)), onComplete_(std::move(onComplete)) {}
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel() { voice_->stop(); }

  double positionMs() const { return voice_->positionMs(); }
  double volume() const { return voice_->volume(); }
  void setVolume(double volume) { voice_->setVolume(volume); }

 private:
  friend class Mixer;

  bool completionDue() const { return !voice_->stopped() && playsReported_ < voice_->playsCompleted(); }

  std::shared_ptr<Voice> voice_;
  std::function<void()> onComplete_;
  int playsReported_ = 0;
};

/// Plays library sounds. `mix` may be called from any thread; all else belongs to the loop's.
class Mixer {
 public:
  /// The library is a folder of files NAME.ogg.
  Mixer(Loop& loop, std::string library);

  /// A missing or damaged sound is no reason to end a game: it gets a line on stderr and gives null.
  std::shared_ptr<const Sound> load(std::string_view name) const;

  /// `onComplete` is called at the start of the frame after each play through, and may drop the channel.
  [[nodiscard]] std::shared_ptr<Channel> play(std::shared_ptr<const Sound> sound,
                                              const PlayOptions& options = {},
                                              std::function<void()> onComplete = {});
  /// Stops every channel, without completion events.
  void stopAll();

  /// In ambient mode a phone's silent switch mutes the game and other apps' music goes on.
  void setAmbient(bool ambient) { ambient_ = ambient; }
  bool ambient() const { return ambient_; }

  /// While a device is attached its calls of `mix` are the sounds' clock. Without one they follow the
  /// loop's, and nothing is decoded.
  void setDeviceAttached(bool attached) { deviceAttached_ = attached; }
  /// Fills `out` with the next samples of all channels, held within -1 to 1.
  void mix(std::span<StereoSample> out);

 private:
  void onFrame();
  void followLoop();
  void deliverCompletions();

  const Loop& loop_;
  std::string library_;
  bool ambient_ = false;
  bool deviceAttached_ = false;
  std::int64_t loopSample_ = 0;
  std::vector<std::weak_ptr<Channel>> channels_;
  Subscription frame_;

  std::mutex voicesLock_;
  std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace rt
