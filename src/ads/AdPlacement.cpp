// Where a slot lies.

#include <cmath>

#include "ads/Ad.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"

namespace quonta {
namespace {

rt::Rect bannerAt(const Main& main, double x, double y) {
  return {x, y, 1.0 * main.displayWidth, Ad::BANNER_HEIGHT};
}

}  // namespace

void Ad::_set_position(const rt::DisplayObject& placeholder) {
  const rt::Point corner = MyUtil::getGlobalPoint(placeholder);
  _set_position_old({corner.x, corner.y, placeholder.width(), placeholder.height()});
}

void Ad::_set_position_old(const rt::Rect& area) {
  // Fractions are cut towards zero: -12.7 becomes -12, 640.9 becomes 640.
  area_ = {std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)};
  // A slot that is stopped, paused or without a valid page only stores the new rectangle and stays
  // out of sight; show uses it later. Each move of a visible slot emits DISPLAY_OK again.
  is_start() && !chudanFlg_ ? show() : hide();
}

void Ad::_setOnlyStageHeader() { _set_position_old(bannerAt(main_, 0, 0)); }

void Ad::_setOnlyStageFotter() { _set_position_old(bannerAt(main_, 0, Main::stageHeight - BANNER_HEIGHT)); }

void Ad::_setOnlyDisplayHeader() {
  _set_position_old(bannerAt(main_, main_.displayArea().x, main_.displayArea().y));
}

void Ad::_setOnlyDisplayFotter() { _setOnlyDisplayBanner(main_.displayArea().x); }

void Ad::_setOnlyDisplayBanner(double x) {
  // If the visible area ends at 1200, the banner begins at 1100 and its 100 units reach exactly to
  // the edge.
  _set_position_old(bannerAt(main_, x, main_.displayArea().bottom() - BANNER_HEIGHT));
}

// This and the methods below place and load but do not start: a page that becomes valid in an
// unstarted slot is kept hidden by present.
void Ad::_setStageHeader() {
  _setOnlyStageHeader();
  _reload_sec_over();
}

void Ad::_setStageFotter() {
  _setOnlyStageFotter();
  _reload_sec_over();
}

void Ad::_setDisplayHeader() {
  _setOnlyDisplayHeader();
  _reload_sec_over();
}

void Ad::_setDisplayFotter() {
  _setOnlyDisplayFotter();
  _reload_sec_over();
}

void Ad::_setDisplayBanner(double x) {
  _setOnlyDisplayBanner(x);
  _reload_sec_over();
}

}  // namespace quonta
