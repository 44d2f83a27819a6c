#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "ads/AD_NG.h"
#include "ads/Ad.h"
#include "ads/Appjisha.h"
#include "ads/InterAdMC.h"
#include "ads/Zengamen.h"

namespace quonta {

/// What brought an interstitial on. The last is a scene change's without the transition clip on display.
enum class InterKubun { IDLE = 1, RESUME, SCENE_CHANGE, SCENE_CHANGE_BARE };

/// Owns the web-view ads: the slots, and three overlays of which at most one shows at a time (the full-screen
/// house ad, the wall and the static interstitial). The slots are paused under an overlay. An operation on an
/// overlay that is not in use does nothing.
class AdManager {
 public:
  static constexpr int reload_sec = 60;

  /// Begins to fetch the NG list.
  AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo);

  /// New slots in the registry. Banners lie at their edge of the visible area; the others wait for a
  /// placeholder. Colours are six hexadecimal digits. The game uses the first two.
  Ad& addFotter();
  Ad& addRectangle(int width = 600);
  Ad& addHeader();
  Ad& addInFeed(int allWidth = 420, int iconWidth = 100, const std::string& bgcolor = "FFFFFF",
                const std::string& textcolor = "000000");
  Ad& addNativeWide(int width = 150, const std::string& bgcolor = "000000",
                    const std::string& textcolor = "FFFFFF");
  Ad& addIcon(int width = 100, const std::string& bgcolor = "000000");

  /// Pause, resume or stop every slot of the registry.
  void _adChudanAll();
  void _adActiveAll();
  void _adStopAll();

  /// Of the two house ads' `use` calls only the first counts. Stopping one discards its clip and its page.
  void useJishaZengamen(double haikeiAlpha = 0.6);
  void _start_jishaZengamen();
  void _stop_jishaZengamen();
  bool _is_disp_jishaZengamen() const { return jishaZengamen_ && jishaZengamen_->adZengamen.isStarted(); }

  void useJishaWall(Appjisha::Pictures pictures);
  void _start_jishaWall();
  void _stop_jishaWall();
  bool _is_disp_jishaWall() const { return jishaWall_ && jishaWall_->adZengamen.isStarted(); }

  void useInterAdMC();
  /// False in review mode.
  bool _start_interAdMC() { return interAdMC && interAdMC->_start(); }
  void _stop_interAdMC();
  bool _is_disp_interAdMC() const { return interAdMC && interAdMC->isDisplayed(); }

  bool isOverlayShown() const {
    return _is_disp_jishaZengamen() || _is_disp_jishaWall() || _is_disp_interAdMC();
  }

  /// An interstitial, a video or the static clip, starts and ends. The end repeats what the start reported.
  void warapCallInterFunctionStart(bool isVideo, InterKubun kubun);
  void wrapCallInterFunctionEnd() const { onInterEnd.emit(interFlg_, interKubun_); }
  rt::Signal<bool, InterKubun> onInterStart, onInterEnd;

  /// Seconds and scene changes since the counters were last reset, or since launch.
  std::int64_t getLastInterSec() const;
  int getLastInterChangeCnt() const { return kirikaeCntNow; }
  void resetInterCounters();

  /// False during review mode, which lasts until a slot has had a valid page.
  bool sinsaCheck() const { return checkOKFlg; }

  /// For the video layer. A start clears the screen of web views; on iOS, where a video does not take the app
  /// out of the foreground, the two also suspend and resume it.
  void _videoStart();
  void _videoEnd();
  /// The player has tapped through the video. That is only noted: the play still ends with `_videoEnd`.
  void _videoLeft() const;

  AD_NG adNG;
  std::shared_ptr<InterAdMC> interAdMC;
  /// Sent with every slot's load.
  std::string ad_id;
  bool checkOKFlg = false;
  /// The title shows the full-screen house ad only while this is 0.
  int zengamenCnt = 0;
  int kirikaeCntNow = 0;

  // The static interstitial's switches and its count of frames without a touch.
  bool sceneChangeOn = true;
  bool chudanFukkiOn = true;
  bool houchiOn = true;
  int houchiFPSCntMax = 0;
  int houchiFPSCntNow = 0;

  /// The app is away for a video or the share sheet: the next resume brings no interstitial and no restart.
  bool fukki_no_ad = false;
  /// During a video on iOS: resuming is refused.
  bool auto_active_ng = false;

 private:
  std::string slotUrl(const std::string& filePart, const std::string& extraKeys = "") const;
  Ad& addSlot(std::string url, int width, int height);

  Main& main_;
  const std::string domain_;
  const int appID_;
  const std::string appPrefix_;
  const std::string vNo_;

  std::list<Ad> adArr_;
  /// Set while that house ad is in use.
  std::optional<double> zengamenAlpha_;
  std::optional<Appjisha::Pictures> wallPictures_;
  std::shared_ptr<Zengamen> jishaZengamen_;
  std::shared_ptr<Appjisha> jishaWall_;

  std::int64_t lastCMTime_;
  bool interFlg_ = false;
  InterKubun interKubun_ = InterKubun::IDLE;
};

}  // namespace quonta
