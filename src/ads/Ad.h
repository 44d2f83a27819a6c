#pragma once

#include <optional>
#include <string>

#include "ads/NativeWebViewPackage.h"

namespace quonta {

class AdManager;
class Main;

/// An ad slot: a rectangle of the stage that shows a page of the app server while it is started, has a valid
/// page and is not paused. It reloads on a timer, retries a failed load at every tick even when stopped, and
/// opens a tapped ad in the browser.
class Ad {
 public:
  enum class Event { CLICK, DISPLAY_NG, DISPLAY_OK };
  using Type = NativeWebViewPackage::Type;

  /// Loads nothing yet. A reload period under 30 seconds is an `rt::Error`. The static interstitial's own
  /// slot, `ADHOUCHI`, does not give way to that clip.
  Ad(Main& main, AdManager& manager, std::string url, int reloadSeconds, int urlWidth, int urlHeight,
     Type viewType = Type::AD);

  /// Shows the slot, over the placeholder if one is given, loading its page first if need be. A slot that has
  /// never been placed does not start.
  void _start(const rt::DisplayObject* placeholder = nullptr);
  /// The same without the periodic reload.
  void _start_no_reload(const rt::DisplayObject* placeholder);
  void _stop();
  /// Pauses and resumes. During a video, pausing gives up the web view.
  void _chudan();
  void _onActive();

  /// Begins a load, unless one under five seconds old is pending.
  void _reload();
  /// Reloads if the page is missing, failed or older than the reload period.
  void _reload_sec_over();

  void _set_position(const rt::DisplayObject& placeholder);
  void _set_position_old(const rt::Rect& area);
  /// A banner as wide as the visible area, at an edge of the design stage or of the visible area.
  void _setOnlyStageHeader();
  void _setOnlyStageFotter();
  void _setOnlyDisplayHeader();
  void _setOnlyDisplayFotter();
  void _setOnlyDisplayBanner(double x);
  /// The same, and `_reload_sec_over`.
  void _setStageHeader();
  void _setStageFotter();
  void _setDisplayHeader();
  void _setDisplayFotter();
  void _setDisplayBanner(double x);

  bool is_conmplete() const { return page_ == Page::VALID; }
  bool is_start() const { return is_conmplete() && startFlg_; }
  /// Null from a pause during a video until the slot is resumed or started.
  const NativeWebViewPackage* webView() const { return webView_ ? &*webView_ : nullptr; }

  rt::Signal<Event> onEvent;

  static constexpr int BANNER_HEIGHT = 100;
  /// Where a slot waits that has no place yet.
  static constexpr int PARKED = -1000;

 private:
  enum class Page { NONE, LOADING, VALID, FAILED };

  bool needsLoad() const { return page_ == Page::NONE || page_ == Page::FAILED; }
  bool overlayShown() const;
  void makeWebView();
  void _createWebView();
  void _deleteWebView();
  void startTimer();
  void play_loop();

  void onConmplete();
  void onWebViewError();
  void onWebViewLocChanging(rt::WebView::Navigation& navigation);

  void present();
  void show();
  void hide();
  void park();
  void withdraw();
  void fail();

  Main& main_;
  AdManager& adManager_;
  const std::string adUrl_;
  const int reloadTicks_;
  const rt::Rect parked_;
  const Type viewType_;

  rt::Rect area_{PARKED, PARKED, 0, 0};
  std::optional<NativeWebViewPackage> webView_;
  Page page_ = Page::NONE;
  std::string adUrl_ram_;
  /// When the pending load began.
  std::optional<double> load_time_;

  bool startFlg_ = false;
  bool chudanFlg_ = false;
  bool start_reload_flg_ = true;
  /// Started since the last `_stop`, as far as the timer is concerned: that goes on ticking after a stop.
  bool timerFlg_ = false;
  int timerCnt_ = 0;
  rt::Subscription timer_;
};

}  // namespace quonta
