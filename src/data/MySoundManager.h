#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/MySound.h"
#include "runtime/Loop.h"
#include "runtime/sound/Mixer.h"

namespace quonta {

/// Plays sounds by name: one current music track (BGM) and any number of effects (SE).
///
/// A name that is not registered in its group is ignored. While the app is suspended, calls are dropped
/// rather than queued, except for registration, suspension, envelopes and clearing.
class MySoundManager {
 public:
  static constexpr double VOLME_0 = 0.0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4;
  static constexpr double VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9;
  static constexpr double VOLME_100 = 1.0, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3, VOLME_140 = 1.4;
  static constexpr double VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7, VOLME_180 = 1.8, VOLME_190 = 1.9;
  static constexpr double VOLME_200 = 2.0, VOLME_210 = 2.1, VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4;
  static constexpr double VOLME_250 = 2.5;

  /// Starting one effect more stops the one started longest ago, even while it sounds.
  static constexpr std::size_t cacheSEMax = 5;

  /// `chudanFlg` is the app's suspended flag, which is read at every call.
  MySoundManager(rt::Loop& loop, rt::Mixer& mixer, const bool& chudanFlg);
  MySoundManager(const MySoundManager&) = delete;
  MySoundManager& operator=(const MySoundManager&) = delete;

  /// The first registration of a name stays. Nothing is loaded yet.
  void addSE(std::string_view name, std::string_view asset, double startMs, int plays, double volume);
  void addBGM(std::string_view name, std::string_view asset, double startMs, int plays, double volume);

  /// Asking for the current track changes nothing, even while it fades out.
  void playBGM(std::string_view name) { playFadeBGM(name, 0); }
  void playFadeBGM(std::string_view name, int fadeMs);
  void stopBGM();
  /// The track stays current until the fade ends.
  void stopFadeBGM(int fadeMs);

  void playSE(std::string_view name);
  void stopSE(std::string_view name);
  void stopSEAll();

  /// Suspends what sounds, at its position, and releases the rest.
  void chudanBGM();
  void chudanSEAll();
  void rePlayBGM();
  void rePlaySEAll();

  void volOffBGM() { mute(mySoundBGMArr, true); }
  void volOnBGM() { mute(mySoundBGMArr, false); }
  void volOffSE() { mute(mySoundSEArr, true); }
  void volOnSE() { mute(mySoundSEArr, false); }

  /// Releases every sound that is not sounding, suspended ones included.
  void no_play_del_all();

  /// Anchors of a volume envelope. Set the start and the end, before the sound plays.
  void startVolSE(std::string_view name, double volume);
  void startVolBGM(std::string_view name, double volume);
  void endVolSE(std::string_view name, double volume);
  void endVolBGM(std::string_view name, double volume);
  void insertVolSE(std::string_view name, int ms, double volume);
  void insertVolBGM(std::string_view name, int ms, double volume);
  /// An envelope that rises over the start of every play and falls over its end.
  void setLoopFedeBGM(std::string_view name, int fadeMs = 1000);
  /// Stops the sound and removes its envelope.
  void resetSE(std::string_view name);
  void resetBGM(std::string_view name);

  /// Stops and releases. Only `clearBGM` gives up the current track's name.
  void clearSE(std::string_view name);
  void clearBGM(std::string_view name);
  void clearSEAll();
  void clearBGMAll();

  /// The current track's name, or "".
  const std::string& nowBGM() const { return nowBGM_; }
  /// Null for a name that is not registered.
  const MySound* findSE(std::string_view name) const;

 private:
  friend class MySound;
  using Group = std::map<std::string, MySound, std::less<>>;

  rt::Mixer& mixer() { return mixer_; }
  std::uint64_t countStart() { return ++starts_; }

  void mute(Group& group, bool muted);
  void dropCurrentTrack();
  void makeRoomInCache();
  void onFrame();

  rt::Mixer& mixer_;
  const bool& chudanFlg;
  Group mySoundSEArr;
  Group mySoundBGMArr;
  std::string nowBGM_;
  std::uint64_t starts_ = 0;
  rt::Subscription frameDriver_;
};

}  // namespace quonta
