/*
 * Forwards static calls to the sound master that `Main` owns or points to, and keeps no state of
 * its own. Playing and stopping go through its methods, while adding sounds and setting a loop
 * fade go straight to its `sm`.
 */
#pragma once

#include <string_view>

#include "data/SoundMaster.h"
#include "frame/Main.h"

namespace quonta {

/// The running game's SoundMaster, for code that has no `Main` at hand.
class SoundDG {
 public:
  // Adds no sounds, as the constructor of `SoundMaster` has done that; it applies the saved mute
  // setting.
  static void regist() { master().muteSet(); }

  // The default volume differs from that of the `SoundMaster` tables, where an entry without one
  // gets `VOLME_100`.
  static void addSE(std::string_view name, std::string_view asset, double startMs = 0, int plays = 1,
                    double volume = MySoundManager::VOLME_80) {
    master().sm.addSE(name, asset, startMs, plays, volume);
  }
  static void addBGM(std::string_view name, std::string_view asset, double startMs = 0, int plays = 1,
                     double volume = MySoundManager::VOLME_30) {
    master().sm.addBGM(name, asset, startMs, plays, volume);
  }
  static void setLoopFade(std::string_view name, int fadeMs = SoundMaster::DEFAULT_FADE_MS) {
    master().sm.setLoopFedeBGM(name, fadeMs);
  }

  static void playSE(std::string_view name) { master().playSE(name); }
  static void stopSE(std::string_view name) { master().stopSE(name); }
  static void playBGM(std::string_view name) { master().playBGM(name); }
  static void playFadeBGM(std::string_view name) { master().playFadeBGM(name); }
  static void stopBGM() { master().stopBGM(); }
  static void stopFadeBGM() { master().stopFadeBGM(); }

 private:
  // Looked up anew on each call and dereferenced unchecked, so `soundMaster` must be set before
  // any method here is used.
  static SoundMaster& master() { return *Main::getInstance().soundMaster; }
};

}  // namespace quonta
