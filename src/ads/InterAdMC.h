#pragma once

#include <memory>
#include <string>

#include "ads/Ad.h"
#include "runtime/display/Clip.h"

namespace quonta {

/// The interstitial that needs no video: a full-screen clip around a slot of its own, with a close button. It
/// lives, hidden, on `Main` for the whole run, counts the frames without a touch, and never shows in review
/// mode. Its counters and switches are the ad manager's.
class BaseInterAdMC : public rt::Clip {
 public:
  /// For a scene change or a resume, and after the idle time, with the music paused. False in review mode.
  virtual bool _start();
  virtual bool _start_houchi();
  /// Hides it and reports its end. Only the close button also resumes the music and the other slots.
  void _stop();
  bool isDisplayed() const { return dispFlg_; }

  /// The idle interstitial, and the seconds without a touch that bring it.
  void setHouchiOn(bool on);
  bool getHouchiOn() const;
  void setHouchiDispSec(int seconds);
  /// The interstitial on return to the app.
  void setChudanFukkiOn(bool on);
  bool getChudanFukkiOn() const;
  bool getSceneChangeOn() const;
  /// Starts all interstitial counters afresh.
  void clear();
  bool is_ad_conmplete() const { return ad->is_conmplete(); }

  /// Not in the manager's registry.
  std::unique_ptr<Ad> ad;

 protected:
  BaseInterAdMC(Main& main, AdManager& manager, std::string_view libraryName);
  /// Makes the slot and loads its page at once, which may end review mode before any banner is shown.
  void _ini(const std::string& url, rt::Clip& placeholder, rt::Clip& closeButton);

 private:
  bool display(bool idle);
  void _tap();
  void play_loop();
  void rebindTouches();

  Main& main_;
  AdManager& adManager_;
  rt::Clip* placeholder_ = nullptr;
  rt::Clip* closeButton_ = nullptr;
  bool dispFlg_ = false;
  bool houtiDisp_ = false;
  /// The idle switch was set, and the next frame binds or removes the handlers that watch for touches.
  bool change_flg_ = true;
  rt::Subscription frames_;
};

/// The static interstitial's art: frame 1 for a scene change or a resume, frame 2 after the idle time.
class InterAdMC : public BaseInterAdMC {
 public:
  InterAdMC(Main& main, AdManager& manager, const std::string& url);

  bool _start() override;
  bool _start_houchi() override;
};

}  // namespace quonta
