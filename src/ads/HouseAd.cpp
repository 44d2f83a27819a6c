/*
 * Drives the page of a house ad for the clip that owns it, which hears of the result through
 * _complete or _error. _start shows a page that is still valid and loads otherwise; _stop only
 * moves the view away. The view is made on demand and must exist before load or show runs.
 */
#include "ads/HouseAd.h"

#include <algorithm>
#include <cmath>

#include "ads/AdPage.h"
#include "frame/Main.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

int uncappedHeight(const rt::Device& device) {
  if (device.isWindows()) return Main::stageHeight;
  // A screen twice as high as wide gives twice the stage width; a squat one falls back to the
  // stage height.
  return std::max(Main::stageHeight, Main::stageWidth * device.screenHeight / device.screenWidth);
}

}  // namespace

HouseAd::HouseAd(Main& main, std::string_view libraryName)
    : Clip(libraryName), main_(main), displayHeight_(uncappedHeight(rt::runtime().device)) {
  name = libraryName;
  setPosition(AWAY);
}

HouseAdDriver::HouseAdDriver(HouseAd& oya, NativeWebViewPackage::Type type, std::string adUrl)
    : oya_(oya), type_(type), adUrl_(std::move(adUrl)) {}

void HouseAdDriver::_createWebView() {
  if (webView_) return;
  page_ = Page::NONE;
  webView_.emplace(
      type_, NativeWebViewPackage::Handlers{[this] { onComplete(); }, [this] { fail(); },
                                            [this](auto& navigation) { onLocationChanging(navigation); }});
}

void HouseAdDriver::_set(const rt::Rect& area) {
  // The position is cut and the size rounded: 10.6 becomes 10 as x but 11 as width.
  area_ = {std::trunc(area.x), std::trunc(area.y), std::round(area.width), std::round(area.height)};
  hide();
}

void HouseAdDriver::_start() {
  startFlg_ = true;
  _createWebView();
  page_ == Page::VALID ? show() : load();
}

void HouseAdDriver::_stop() {
  startFlg_ = false;
  hide();
}

void HouseAdDriver::_onActive() {
  // A failed page is loaded again even if the ad is stopped. A valid one is put back directly and
  // not by show, which would report _complete again.
  if (page_ == Page::FAILED) load();
  if (startFlg_ && page_ == Page::VALID) webView_->setViewPort(area_);
}

void HouseAdDriver::load() {
  page_ = Page::NONE;
  adUrl_ram_ = adUrl_ + "&xram=" + AdPage::randomTail();
  if (!webView_->loadURL(adUrl_ram_)) fail();
}

void HouseAdDriver::show() {
  webView_->setViewPort(area_);
  oya_._complete();
}

void HouseAdDriver::hide() {
  if (webView_) webView_->setViewPort(AdPage::hidden(area_));
}

void HouseAdDriver::fail() {
  page_ = Page::FAILED;
  hide();
  oya_._error();
}

void HouseAdDriver::onComplete() {
  if (!AdPage::isValidTitle(webView_->title())) return fail();
  page_ = Page::VALID;
  // A page that finishes after a stop stays hidden but valid, so the next start shows it without
  // loading.
  if (startFlg_) show();
}

void HouseAdDriver::onLocationChanging(rt::WebView::Navigation& navigation) {
  const std::string& networkHost = Main::getInstance().settings.link_host;
  // Links to this host stay in the view. The check for an empty host is needed because an empty
  // string is found in every target, which would keep all links inside.
  if (!networkHost.empty() && navigation.target.find(networkHost) != std::string::npos) return;
  if (page_ == Page::VALID &&
      AdPage::leavesTheAd(navigation.target, webView_->location(), adUrl_, adUrl_ram_)) {
    AdPage::openOutside(navigation);
  }
}

}  // namespace quonta
