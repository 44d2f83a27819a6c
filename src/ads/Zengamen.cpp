/*
 * Runs a showing of the full-screen house ad, from the loading animation to the report. `_start`
 * puts the clip on `Main`, sets a timer and starts the driver. Then `_complete` reveals the page,
 * `_error` moves the clip away, or the timer or the close button ends the showing through
 * `call_zengamen_stop`. Each of these cancels the timer.
 */
#include "ads/Zengamen.h"

#include "ads/AdPage.h"
#include "frame/Main.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"

namespace quonta {
namespace {

constexpr rt::Rect PAGE_AREA{80, 431, 480, 400};
constexpr double LOAD_LIMIT_MS = 3000;

}  // namespace

AdZengamen::AdZengamen(HouseAd& oya, std::string adUrl)
    : HouseAdDriver(oya, NativeWebViewPackage::Type::ZENGAMEN, std::move(adUrl)) {}

void AdZengamen::_stop() {
  page_ = Page::NONE;
  HouseAdDriver::_stop();
}

void AdZengamen::_chudan() {
  if (webView_) webView_->stop();
  HouseAdDriver::_chudan();
}

// `displayHeight_` is ready for the page's address because the base `HouseAd` is built first.
Zengamen::Zengamen(Main& main, const std::string& domain, int appID, const std::string& vNo,
                   Language language)
    : HouseAd(main, "Zengamen"),
      adZengamen(*this, "http://" + domain + "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(appID) +
                            "&d_h=" + std::to_string(displayHeight_) +
                            "&d_w=" + std::to_string(main.displayWidth) + "&v_no=" + rt::percentEncode(vNo) +
                            AdPage::platformKeys()) {
  AdPage::coverScreen(child("haikei"));
  child("ad_waku").gotoAndStop(language == Language::JAPANESE ? 1 : 2);
  child("ad_waku").visible = false;
  closePressed_ = child("ad_waku.close_btn").onPress.connect([this](const auto&) { call_zengamen_stop(); });
}

void Zengamen::_start() {
  adZengamen._set(PAGE_AREA);
  visible = true;
  showLoading(true);
  main_.addChild(shared_from_this());
  // `_error` left the clip at `AWAY`, and returning before the move keeps it there.
  if (failed_) return;
  setPosition({});
  // Before the load, whose outcome ends the wait and may come at once.
  timer_ = rt::runtime().loop.after(LOAD_LIMIT_MS, [this] { call_zengamen_stop(); });
  adZengamen._start();
}

void Zengamen::showLoading(bool loading) {
  child("ad_waku").visible = !loading;
  rt::Clip& animation = child("loading");
  animation.visible = loading;
  loading ? animation.play() : animation.stop();
}

void Zengamen::_complete() {
  timer_.cancel();
  showLoading(false);
  setPosition({});
}

void Zengamen::_error() {
  // Nothing here clears this again. A timeout does not set it, so a slow page gets another try.
  failed_ = true;
  timer_.cancel();
  setPosition(AWAY);
  adZengamen._stop();
  main_.call_zengamen_ng();
}

void Zengamen::call_zengamen_stop() {
  timer_.cancel();
  removeFromParent();
  adZengamen._stop();
  main_.call_zengamen_stop();
}

// With the button and the timer cancelled, neither can report to `Main` afterwards.
void Zengamen::_remove() {
  closePressed_.cancel();
  timer_.cancel();
  removeFromParent();
  adZengamen._stop();
}

}  // namespace quonta
