/*
 * Lays out the wall's clip around its page and links the two: the clip starts and stops the
 * driver, and the driver reports a shown page back through _complete. Closing moves the clip away
 * but keeps a valid page for the next opening, while _remove detaches the clip and its button.
 */
#include "ads/Appjisha.h"

#include <algorithm>

#include "ads/AdPage.h"
#include "frame/Main.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"

namespace quonta {
namespace {

constexpr int TALLEST = 1280;
/// What the page leaves of the visible area.
constexpr int SIDE_MARGINS = 20;
constexpr int HEADER_AND_MARGIN = 120;

}  // namespace

AdAppJisha::AdAppJisha(HouseAd& oya, std::string adUrl)
    : HouseAdDriver(oya, NativeWebViewPackage::Type::WALL, std::move(adUrl)) {
  // Made at construction, so that _set, called from layOut, already moves the view out of sight.
  _createWebView();
}

void AdAppJisha::_deleteWebView() {
  // Without this, _onActive on a started wall would still find a valid page and use the view that
  // is gone.
  page_ = Page::NONE;
  webView_.reset();
}

Appjisha::Appjisha(Main& main, const std::string& domain, int appID, const std::string& vNo,
                   const Pictures& pictures)
    : HouseAd(main, "Appjisha"),
      adZengamen(*this, "http://" + domain + "/prof/index_ver3.php?app_id=" + std::to_string(appID) +
                            "&v_no=" + rt::percentEncode(vNo) +
                            "&width=" + std::to_string(Main::stageWidth - SIDE_MARGINS) + "&height=" +
                            std::to_string(wallHeight() - HEADER_AND_MARGIN) + AdPage::platformKeys()) {
  child("haikei").add<rt::Bitmap>(pictures.background);
  child("close_btn").add<rt::Bitmap>(pictures.closeButton);
  child("moji").add<rt::Bitmap>(pictures.title);
  layOut();
  closePressed_ = child("close_btn").onPress.connect([this](const auto&) { call_stop(); });
}

// A height of 1136 is kept and leaves 1016 for the page; 1400 is cut to 1280 and leaves 1160.
int Appjisha::wallHeight() const { return std::min(displayHeight_, TALLEST); }

void Appjisha::layOut() {
  // With 100 units more width and 60 more height than the stage, the button moves 50 right and 30
  // up, the title and the well 50 left and 30 up. The moves are relative, so a second call would
  // shift the parts again.
  const rt::Point extra{(main_.displayWidth - Main::stageWidth) / 2.0,
                        (wallHeight() - Main::stageHeight) / 2.0};
  const auto move = [this](const char* part, rt::Point by) {
    child(part).setPosition(child(part).position() + by);
  };
  move("close_btn", {extra.x, -extra.y});
  move("moji", {-extra.x, -extra.y});
  move("_in", {-extra.x, -extra.y});

  rt::Clip& well = child("_in");
  well.setWidth(main_.displayWidth - SIDE_MARGINS);
  well.setHeight(wallHeight() - HEADER_AND_MARGIN);
  adZengamen._set({well.x, well.y, well.width(), well.height()});
  AdPage::coverScreen(child("haikei"));
}

void Appjisha::_start() {
  main_.addChild(shared_from_this());
  setPosition({});
  // Before the driver's start, which calls _complete at once for a page kept valid and so hides
  // the animation again.
  child("loading").visible = true;
  adZengamen._start();
}

void Appjisha::_complete() { child("loading").visible = false; }

// The wall waits, with its loading animation, until the player closes it.
void Appjisha::_error() {}

void Appjisha::call_stop() {
  setPosition(AWAY);
  adZengamen._stop();
  main_.call_appJisha_stop();
}

void Appjisha::_remove() {
  closePressed_.cancel();
  removeFromParent();
  adZengamen._stop();
}

}  // namespace quonta
