#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/VolumeEnvelope.h"
#include "runtime/sound/Mixer.h"

namespace quonta {

class MySoundManager;

/// One registered sound, with one voice: playing it while it sounds restarts it. Its recording is loaded
/// when first needed and released by every stop. Fades and envelopes move in slots of 100 ms of its
/// own position. Only MySoundManager uses it.
class MySound {
 public:
  static constexpr int SLOT_MS = 100;

  MySound(MySoundManager& manager, std::string asset, double startTime, int loops, double defVol);
  MySound(const MySound&) = delete;
  MySound& operator=(const MySound&) = delete;

  void _play(int fadeMs = 0);
  void _stop();
  /// Fades out, or stops at once when nothing sounds.
  void _stop_fade(int fadeMs);
  /// Suspends a sounding play at its position, keeping its fade. Releases a sound at rest.
  void _chudan();
  void _rePlay();
  /// A muted sound plays on silently, and its fade waits.
  void setMuted(bool muted);
  /// The per-frame step. True when a fade-out has just ended and stopped the sound.
  bool sound_loop();

  void _start_vol(double volume);
  void _end_vol(double volume);
  void _insert_vol(int ms, double volume);
  /// Every play rises over its first `fadeMs` and falls over its last.
  void setLoopFade(int fadeMs);
  void _reset_vol();
  void soundDelete();

  bool playFlg() const { return soundChannel != nullptr; }
  bool muted() const { return offFlg; }
  bool loaded() const { return sound != nullptr; }

  /// Whether it holds one of the places in the effect cache. Every stop gives the place up.
  bool cached = false;
  /// The manager's count of starts at this sound's latest one; unlike the clock it has no ties.
  std::uint64_t lastPlayTime = 0;

 private:
  struct Fade {
    enum class Direction { IN, OUT };

    Direction direction;
    double fadeVol;
    int fadeLen;
    int fadeCnt = 0;

    double volume() const;
  };

  bool load();
  int soundLen();
  void start(double positionMs);
  void onPlaybackComplete();
  double restingVolume() const;
  double currentVolume() const;

  MySoundManager& mySoundManager;
  const std::string asset;
  const double startTime;
  const int loops;
  const double defVol;

  std::shared_ptr<const rt::Sound> sound;
  std::shared_ptr<rt::Channel> soundChannel;
  /// Set while suspended.
  std::optional<double> chudan_position;
  std::optional<Fade> fade;
  VolumeEnvelope envelope;
  bool offFlg = false;
  int nowPos = 0;
  int loop_cnt = 0;
};

}  // namespace quonta
