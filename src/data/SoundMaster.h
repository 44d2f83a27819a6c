#pragma once

#include <span>
#include <string_view>

#include "data/MySoundManager.h"

namespace quonta {

class Main;

/// The list of the game's sounds, and the one way to play them: `main.soundMaster->playSE("SE_TAP")`.
/// MySoundManager says what each call does.
class SoundMaster {
 public:
  static constexpr int DEFAULT_FADE_MS = 1000;

  struct Entry {
    std::string_view name;
    std::string_view sharedAsset = {};
    int plays = 1;
    double volume = MySoundManager::VOLME_100;

    /// The recording in assets/sound/.
    std::string_view asset() const { return sharedAsset.empty() ? name : sharedAsset; }
  };
  static std::span<const Entry> effects();
  static std::span<const Entry> music();

  explicit SoundMaster(Main& main);

  void playSE(std::string_view name) { sm.playSE(name); }
  void stopSE(std::string_view name) { sm.stopSE(name); }
  void stopSEAll() { sm.stopSEAll(); }

  void playBGM(std::string_view name) { sm.playBGM(name); }
  void playFadeBGM(std::string_view name, int fadeMs = DEFAULT_FADE_MS) { sm.playFadeBGM(name, fadeMs); }
  void stopBGM() { sm.stopBGM(); }
  void stopFadeBGM(int fadeMs = DEFAULT_FADE_MS) { sm.stopFadeBGM(fadeMs); }

  void chudanBGM() { sm.chudanBGM(); }
  void chudanSEAll() { sm.chudanSEAll(); }
  void rePlayBGM() { sm.rePlayBGM(); }
  void rePlaySEAll() { sm.rePlaySEAll(); }

  void volOffBGM() { sm.volOffBGM(); }
  void volOnBGM() { sm.volOnBGM(); }
  void volOffSE() { sm.volOffSE(); }
  void volOnSE() { sm.volOnSE(); }
  /// Mutes everything if the save key `soundNg` is 1 and unmutes it otherwise. The player's own two
  /// switches are applied after it.
  void muteSet();

  void resetBGM(std::string_view name) { sm.resetBGM(name); }
  void resetSE(std::string_view name) { sm.resetSE(name); }
  void clearBGM(std::string_view name) { sm.clearBGM(name); }
  void clearSE(std::string_view name) { sm.clearSE(name); }
  void clearBGMAll() { sm.clearBGMAll(); }
  void clearSEAll() { sm.clearSEAll(); }

  MySoundManager sm;

 private:
  Main& main;
};

}  // namespace quonta
