#pragma once

#include <cstdint>

#include "runtime/sound/Mixer.h"

namespace host {

/// Feeds the mixer's output to the sound card for as long as it lives; the mixer must outlive it.
/// Without a sound card the game runs on in silence, with every sound keeping its time.
class AudioDevice {
 public:
  explicit AudioDevice(rt::Mixer& mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

 private:
  bool open();

  rt::Mixer& mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace host
