#include "host/AudioDevice.h"

#include <SDL.h>

#include <iostream>

namespace host {
namespace {

// 23 ms: short enough for a tap's sound to feel immediate, long enough for a busy machine.
constexpr Uint16 BUFFER_SAMPLES = 1024;

void pull(void* mixer, Uint8* buffer, int bytes) {
  static_assert(sizeof(rt::StereoSample) == 2 * sizeof(float));
  const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(rt::StereoSample);
  static_cast<rt::Mixer*>(mixer)->mix({reinterpret_cast<rt::StereoSample*>(buffer), count});
}

}  // namespace

AudioDevice::AudioDevice(rt::Mixer& mixer) : mixer_(mixer) {
  SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, mixer.ambient() ? "ambient" : "playback");
  if (!open()) {
    std::cerr << "No sound device (" << SDL_GetError() << "): playing silently.\n";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!open()) return;
  }
  mixer_.setDeviceAttached(true);
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_.setDeviceAttached(false);
}

bool AudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec format{};
  format.freq = rt::SAMPLE_RATE;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = BUFFER_SAMPLES;
  format.callback = pull;
  format.userdata = &mixer_;
  // With no changes allowed, SDL converts to whatever the card wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device_ != 0;
}

}  // namespace host
