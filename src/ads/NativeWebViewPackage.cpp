/*
 * Places one web view over the app, turning stage units into device pixels. The constructor puts
 * the view in the overlay, off the screen, and wires the owner's handlers. `setViewPort` then
 * decides whether the view is seen and converts a visible area with `toDevicePixels`. Under an
 * overlay, Android hides a banner by its `visible` flag, while other platforms move it away.
 */
#include "ads/NativeWebViewPackage.h"

#include <cmath>

#include "ads/AdManager.h"
#include "ads/AdPage.h"
#include "frame/Main.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr rt::Rect FIRST_VIEWPORT{-2000, -2000, 600, 500};

// Halves go up, also below zero: -2.5 gives -2, where `std::round` gives -3.
double nearest(double value) { return std::floor(value + 0.5); }

/// How far the stage lies from the visible area's edge, in the pixels of native views. `margin` is that
/// distance on the screen; tall Android phones count their views from further down.
double correction(const rt::Device& device, double margin, double scale) {
  const double ratio = static_cast<double>(device.screenHeight) / device.screenWidth;
  if (device.isAndroid()) {
    // A 1080 by 1920 screen gives 17 and adds half a unit; 1080 by 2160 gives 20 and adds nothing;
    // 1080 by 2340 gives 21.
    const int tenths = device.screenHeight * 10 / device.screenWidth;
    if (tenths <= 20) return nearest(margin) + (tenths < 18 ? scale / 2 : 0);
    return tenths == 21 ? nearest(margin) / 2 + 6 * scale : scale;
  }
  if (device.isIos()) return nearest(margin + (ratio > 2 && device.screenDpi < 400 ? scale : 0));
  return 0;
}

}  // namespace

NativeWebViewPackage::NativeWebViewPackage(Type type, Handlers handlers)
    : type_(type),
      view_(std::make_shared<rt::WebView>(FIRST_VIEWPORT)),
      completed_(view_->onComplete.connect(std::move(handlers.complete))),
      failed_(view_->onError.connect(std::move(handlers.error))),
      navigating_(view_->onLocationChanging.connect(std::move(handlers.locationChanging))) {
  view_->visible = !rt::runtime().device.isAndroid();
  rt::runtime().stage.overlay.addChild(view_);
}

NativeWebViewPackage::~NativeWebViewPackage() {
  view_->stop();
  view_->removeFromParent();
}

void NativeWebViewPackage::setViewPort(rt::Rect area) {
  const Main& main = Main::getInstance();
  const rt::Device& device = rt::runtime().device;
  const bool offScreen = area.y < 0;
  const bool covered = type_ == Type::AD && main.adManager && main.adManager->isOverlayShown();
  if (device.isAndroid()) view_->visible = !offScreen && !covered;
  // An off-screen area is passed on unscaled.
  if (offScreen) return view_->setViewport(area);
  // The view is already invisible, so its old viewport can stay until the next call.
  if (covered && device.isAndroid()) return;
  view_->setViewport(
      toDevicePixels(covered ? AdPage::hidden(area) : area, device, main.displayWidth, main.displayHeight));
}

rt::Rect NativeWebViewPackage::toDevicePixels(const rt::Rect& area, const rt::Device& device,
                                              int displayWidth, int displayHeight) {
  const bool wide = displayWidth != Main::stageWidth;
  const double scale =
      wide ? 1.0 * device.screenHeight / displayHeight : 1.0 * device.screenWidth / displayWidth;
  const int extra = wide ? displayWidth - Main::stageWidth : displayHeight - Main::stageHeight;

  rt::Rect pixels{area.x * scale, area.y * scale, nearest(area.width * scale), nearest(area.height * scale)};
  // Zero when `wide`, as the scale then comes from the height. Otherwise a screen 2400 high that
  // shows 1100 units at scale 2 adds 100.
  pixels.y += (device.screenHeight - displayHeight * scale) / 2;
  (wide ? pixels.x : pixels.y) += correction(device, extra / 2.0 * scale, scale);
  return pixels;
}

}  // namespace quonta
