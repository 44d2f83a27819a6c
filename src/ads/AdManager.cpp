/*
 * Builds the slots' addresses, owns the slots and settles which overlay may lie over them.
 * Starting a house ad closes the other overlays and pauses the registered slots. Each house ad
 * clip is made at its first start and thrown away by its stop, while the settings from its use
 * call remain for the next one. A video closes both house ads, and on iOS it also suspends the app
 * by hand until _videoEnd.
 */
#include "ads/AdManager.h"

#include "ads/AdPage.h"
#include "frame/Main.h"
#include "frame/MainShori.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"

namespace quonta {
namespace {

constexpr const char* RECTANGLE_PAGE = "_600_500.php";

// Begins with an ampersand, so that keys can be chained after the one that opens the query:
// key("width", 600) gives &width=600. Only the value is encoded.
std::string key(const std::string& name, const std::string& value) {
  return "&" + name + "=" + rt::percentEncode(value);
}
std::string key(const std::string& name, int value) { return key(name, std::to_string(value)); }

}  // namespace

// adNG is declared before domain_ and so is constructed first; it reads the domain before that is
// moved away. Changing the order of the members would hand it a moved-from string.
AdManager::AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo)
    : adNG(domain, main),
      main_(main),
      domain_(std::move(domain)),
      appID_(appID),
      appPrefix_(std::move(appPrefix)),
      vNo_(std::move(vNo)),
      lastCMTime_(rt::runtime().loop.unixSeconds()) {}

std::string AdManager::slotUrl(const std::string& filePart, const std::string& extraKeys) const {
  const rt::Device& device = rt::runtime().device;
  // With the prefix abc and the file part _icon.php the path ends in /ad/abc/abc_icon.php. The
  // query is never empty, which Ad::_reload needs, since it appends further keys with an
  // ampersand. The extra keys must come already encoded.
  return "http://" + domain_ + "/ad/" + appPrefix_ + "/" + appPrefix_ + filePart +
         "?app_id=" + std::to_string(appID_) + key("c_h", device.screenHeight) +
         key("c_w", device.screenWidth) + key("s_h", Main::stageHeight) + key("s_w", Main::stageWidth) +
         key("d_h", main_.displayHeight) + key("d_w", main_.displayWidth) + extraKeys + key("v_no", vNo_) +
         AdPage::platformKeys();
}

Ad& AdManager::addSlot(std::string url, int width, int height) {
  // The list never moves its elements, so the returned reference and the this pointers in a slot's
  // callbacks stay valid as more slots are added.
  return adArr_.emplace_back(main_, *this, std::move(url), reload_sec, width, height);
}

Ad& AdManager::addFotter() {
  Ad& ad = addSlot(slotUrl("_fotter.php"), main_.displayWidth, Ad::BANNER_HEIGHT);
  ad._setOnlyDisplayFotter();
  return ad;
}

Ad& AdManager::addRectangle(int width) {
  // Multiplied before dividing, since these are integers: a width of 300 gives a height of 250,
  // while 300 / 600 would already be 0.
  return addSlot(slotUrl(RECTANGLE_PAGE, key("width", width)), width, 500 * width / 600);
}

Ad& AdManager::addHeader() {
  Ad& ad = addSlot(slotUrl("_header.php"), main_.displayWidth, Ad::BANNER_HEIGHT);
  ad._setOnlyDisplayHeader();
  return ad;
}

Ad& AdManager::addInFeed(int allWidth, int iconWidth, const std::string& bgcolor,
                         const std::string& textcolor) {
  const std::string keys = key("icon_width", iconWidth) + key("all_width", allWidth) +
                           key("bgcolor", bgcolor) + key("textcolor", textcolor);
  return addSlot(slotUrl("_feed.php", keys), allWidth, iconWidth);
}

Ad& AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor) {
  const std::string keys = key("width", width) + key("bgcolor", bgcolor) + key("textcolor", textcolor);
  // The same integer scaling: 150 gives 90, 200 gives 120.
  return addSlot(slotUrl("_300_180.php", keys), width, 90 * width / 150);
}

Ad& AdManager::addIcon(int width, const std::string& bgcolor) {
  return addSlot(slotUrl("_icon.php", key("width", width) + key("bgcolor", bgcolor) + key("icon_no", 1)),
                 width, width);
}

void AdManager::_adChudanAll() {
  for (Ad& ad : adArr_) ad._chudan();
}

void AdManager::_adActiveAll() {
  for (Ad& ad : adArr_) ad._onActive();
}

void AdManager::_adStopAll() {
  for (Ad& ad : adArr_) ad._stop();
}

void AdManager::useJishaZengamen(double haikeiAlpha) {
  if (!zengamenAlpha_) zengamenAlpha_ = haikeiAlpha;
}

void AdManager::_start_jishaZengamen() {
  if (!zengamenAlpha_) return;
  if (!jishaZengamen_) {
    jishaZengamen_ = std::make_shared<Zengamen>(main_, domain_, appID_, vNo_, Zengamen::Language::JAPANESE);
    jishaZengamen_->set_alpha(*zengamenAlpha_);
  }
  ++zengamenCnt;
  _stop_interAdMC();
  _stop_jishaWall();
  // After both stops, because closing a wall that is open resumes the slots and would undo the
  // pause.
  _adChudanAll();
  // Last: an ad that fails at once resumes the slots, and nothing would do that later.
  jishaZengamen_->_start();
}

void AdManager::_stop_jishaZengamen() {
  if (!jishaZengamen_) return;
  if (_is_disp_jishaZengamen()) jishaZengamen_->call_zengamen_stop();
  jishaZengamen_->_remove();
  jishaZengamen_.reset();
}

void AdManager::useJishaWall(Appjisha::Pictures pictures) {
  if (!wallPictures_) wallPictures_ = std::move(pictures);
}

void AdManager::_start_jishaWall() {
  if (!wallPictures_) return;
  if (!jishaWall_) jishaWall_ = std::make_shared<Appjisha>(main_, domain_, appID_, vNo_, *wallPictures_);
  // This start may come before the pause, unlike the full-screen ad's: the wall does nothing on an
  // error, so a load that fails at once does not resume the slots.
  jishaWall_->_start();
  _stop_interAdMC();
  _stop_jishaZengamen();
  _adChudanAll();
}

void AdManager::_stop_jishaWall() {
  if (!jishaWall_) return;
  // call_stop reports to Main, so it is left to a wall that is open; _remove then works without a
  // report.
  if (_is_disp_jishaWall()) jishaWall_->call_stop();
  jishaWall_->_remove();
  // Resetting the pointer destroys the clip only if nothing else shares it, so the view is given
  // up explicitly.
  jishaWall_->adZengamen._deleteWebView();
  jishaWall_.reset();
}

void AdManager::useInterAdMC() {
  interAdMC = std::make_shared<InterAdMC>(main_, *this, slotUrl(RECTANGLE_PAGE, key("width", 600)));
  main_.addChild(interAdMC);
}

void AdManager::_stop_interAdMC() {
  if (interAdMC) interAdMC->_stop();
}

void AdManager::warapCallInterFunctionStart(bool isVideo, InterKubun kubun) {
  // Stored before the signal goes out, so that a listener which ends the interstitial at once gets
  // the same values back.
  interFlg_ = isVideo;
  interKubun_ = kubun;
  onInterStart.emit(isVideo, kubun);
}

std::int64_t AdManager::getLastInterSec() const { return rt::runtime().loop.unixSeconds() - lastCMTime_; }

void AdManager::resetInterCounters() {
  kirikaeCntNow = houchiFPSCntNow = 0;
  lastCMTime_ = rt::runtime().loop.unixSeconds();
}

void AdManager::_videoStart() {
  // Set before any pause below: Ad::_chudan reads it and then deletes the web view where it would
  // otherwise hide it.
  fukki_no_ad = true;
  // First, because closing a house ad resumes the slots, whose views would then lie over the video.
  _stop_jishaZengamen();
  _stop_jishaWall();
  if (rt::runtime().device.isIos()) {
    auto_active_ng = MainShori::chudanSystemFlg = true;
    MainShori::_chudan(main_);
  }
  // The interstitial's slot is not in adArr_, so _adChudanAll does not reach it.
  if (interAdMC) interAdMC->ad->_chudan();
}

void AdManager::_videoEnd() {
  if (!rt::runtime().device.isIos()) return;
  // Cleared before the call, because resuming is refused while auto_active_ng is set.
  auto_active_ng = MainShori::chudanSystemFlg = false;
  MainShori::_active(main_);
}

void AdManager::_videoLeft() const { rt::debugLog("AdManager: the player has followed a video's link"); }

}  // namespace quonta
