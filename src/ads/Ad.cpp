/*
 * Runs one ad slot from two sets of state: the page, which loads and web view callbacks move on,
 * and the started and paused flags, which the caller sets. A load ends in onConmplete or
 * onWebViewError, and a page found valid goes through present, which shows, withdraws or pauses
 * the slot. Hiding only moves the view away, so a valid page can return without a load, while a
 * pause with fukki_no_ad set deletes the view. The timer counts ticks since the last _reload call
 * and drives retries and periodic reloads.
 */
#include "ads/Ad.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "ads/AdPage.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"

namespace quonta {
namespace {

// Reload periods are whole ticks, rounded down: 60 seconds make 6 ticks, 45 make 4 and so act as
// 40.
constexpr int TICK_SECONDS = 10;
constexpr int SHORTEST_RELOAD_SECONDS = 30;
constexpr double LOAD_PATIENCE_MS = 5000;
/// A slot that begins further outside the stage than this has no place.
constexpr double FARTHEST_OUTSIDE = -200;

}  // namespace

Ad::Ad(Main& main, AdManager& manager, std::string url, int reloadSeconds, int urlWidth, int urlHeight,
       Type viewType)
    : main_(main),
      adManager_(manager),
      adUrl_(std::move(url)),
      reloadTicks_(reloadSeconds / TICK_SECONDS),
      parked_{PARKED, PARKED, 1.0 * urlWidth, 1.0 * urlHeight},
      viewType_(viewType) {
  if (reloadSeconds < SHORTEST_RELOAD_SECONDS)
    throw rt::Error("AD ERROR:リロード秒数は30秒以上にしてください");
  makeWebView();
}

void Ad::_start(const rt::DisplayObject* placeholder) {
  if (placeholder) _set_position(*placeholder);
  // The footer of a very wide screen rightly begins far left of the stage.
  const double leftmost = std::min(FARTHEST_OUTSIDE, main_.displayArea().x);
  // A slot never placed still lies at PARKED with no size, so it returns here before any flag
  // changes.
  if (area_.x < leftmost || area_.y < FARTHEST_OUTSIDE || area_.empty()) return;
  startFlg_ = start_reload_flg_ = true;
  if (page_ == Page::VALID) {
    present();
  } else if (needsLoad()) {
    if (!webView_) makeWebView();
    _reload();
  }
  if (!timerFlg_) startTimer();
  timerFlg_ = true;
}

void Ad::_start_no_reload(const rt::DisplayObject* placeholder) {
  _start(placeholder);
  // Cleared after the call, because _start sets it. Failed pages are still retried, since
  // play_loop does not ask this flag for them.
  start_reload_flg_ = false;
}

void Ad::_stop() {
  startFlg_ = chudanFlg_ = timerFlg_ = false;
  withdraw();
}

void Ad::_chudan() {
  adManager_.fukki_no_ad ? _deleteWebView() : withdraw();
  // Only a started slot remembers the pause. A _start in the meantime does not lift it: present
  // keeps withdrawing until _onActive or _stop clears the flag.
  if (timerFlg_) chudanFlg_ = true;
}

void Ad::_onActive() {
  chudanFlg_ = false;
  _createWebView();
  if (timerFlg_) startTimer();
}

void Ad::_reload() {
  timerCnt_ = 0;
  const double now = rt::runtime().loop.now();
  // A load pending for 3000 ms makes this return, one pending for 6000 ms is stopped and begun
  // again. The tick count has been reset in either case.
  if (!webView_ || (load_time_ && now - *load_time_ < LOAD_PATIENCE_MS)) return;
  webView_->stop();
  page_ = Page::LOADING;
  adUrl_ram_ = adUrl_ + "&xram=" + AdPage::randomTail() + "&ad_id=" + rt::percentEncode(adManager_.ad_id);
  load_time_ = now;
  if (!webView_->loadURL(adUrl_ram_)) fail();
}

void Ad::_reload_sec_over() {
  if (needsLoad() || timerCnt_ >= reloadTicks_) _reload();
}

void Ad::startTimer() {
  if (!timer_.active()) timer_ = rt::runtime().loop.every(TICK_SECONDS * 1000, [this] { play_loop(); });
}

void Ad::play_loop() {
  // Ticking ends here while the app is suspended; _onActive makes a new timer if the slot is still
  // started.
  if (main_.chudanFlg) return timer_.cancel();
  ++timerCnt_;
  if (!webView_) return;
  if (page_ == Page::FAILED || (timerCnt_ >= reloadTicks_ && startFlg_ && start_reload_flg_)) _reload();
}

void Ad::onConmplete() {
  load_time_.reset();
  // A completion that follows an error must not turn the failed page valid, whatever its title.
  if (page_ == Page::FAILED) return hide();
  const std::string title = webView_->title();
  if (page_ == Page::VALID && title.empty()) return;
  if (!AdPage::isValidTitle(title)) return fail();
  adManager_.checkOKFlg = true;
  page_ = Page::VALID;
  present();
}

void Ad::onWebViewError() {
  load_time_.reset();
  if (page_ != Page::VALID) fail();
}

void Ad::onWebViewLocChanging(rt::WebView::Navigation& navigation) {
  // Blank entries are skipped below because an empty fragment would be found in every address.
  // With no list at all, every navigation stays in the view.
  const auto& ngList = adManager_.adNG.get_ng_list();
  const auto keepsInside = [&](const std::string& entry) {
    const std::string fragment = MyUtil::trim(entry);
    return !fragment.empty() && navigation.target.find(fragment) != std::string::npos;
  };
  if (ngList.empty() || std::ranges::any_of(ngList, keepsInside) || page_ != Page::VALID) return;
  if (!AdPage::leavesTheAd(navigation.target, webView_->location(), adUrl_, adUrl_ram_)) return;
  if (rt::isWebUrl(navigation.target)) onEvent.emit(Event::CLICK);
  AdPage::openOutside(navigation);
}

void Ad::makeWebView() {
  webView_.emplace(viewType_, NativeWebViewPackage::Handlers{
                                  [this] { onConmplete(); }, [this] { onWebViewError(); },
                                  [this](auto& navigation) { onWebViewLocChanging(navigation); }});
  park();
}

// Makes the web view, or brings the one there is up to date.
void Ad::_createWebView() {
  // is_start implies that the view exists, because _deleteWebView sets the page back to NONE; show
  // relies on that.
  if (is_start()) return show();
  const bool fresh = !webView_;
  fresh ? makeWebView() : park();
  if (startFlg_ && needsLoad()) _reload();
  if (startFlg_ && fresh) onEvent.emit(Event::DISPLAY_OK);
}

void Ad::_deleteWebView() {
  if (!webView_) return;
  page_ = Page::NONE;
  load_time_.reset();
  webView_.reset();
  onEvent.emit(Event::DISPLAY_NG);
}

bool Ad::overlayShown() const {
  return adManager_._is_disp_jishaZengamen() || adManager_._is_disp_jishaWall() ||
         (viewType_ != Type::ADHOUCHI && adManager_._is_disp_interAdMC());
}

// Shows a valid page if nothing speaks against it.
void Ad::present() {
  if (!startFlg_ || chudanFlg_) return withdraw();
  // Pausing, not just withdrawing, sets chudanFlg_, so the page stays away until the slot is
  // resumed.
  overlayShown() ? _chudan() : show();
}

void Ad::show() {
  webView_->setViewPort(area_);
  onEvent.emit(Event::DISPLAY_OK);
}

void Ad::hide() {
  if (webView_) webView_->setViewPort(AdPage::hidden(area_));
}

void Ad::park() { webView_->setViewPort(parked_); }

void Ad::withdraw() {
  hide();
  onEvent.emit(Event::DISPLAY_NG);
}

void Ad::fail() {
  page_ = Page::FAILED;
  withdraw();
}

}  // namespace quonta
