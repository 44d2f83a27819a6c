#pragma once

#include <array>

#include "frame/Main.h"
#include "runtime/Device.h"
#include "runtime/display/Clip.h"

namespace quonta::test {

/// Room between two things that take taps, so that a hurried finger meant for one does not hit the other.
constexpr double CLEARANCE = 8;

/// A phone's screen and the visible height that it gives.
struct Screen {
  rt::DeviceKind kind;
  int width, height;
  int visibleHeight;
};

/// The shortest and the tallest visible area. On any height between them each footer lies between where these
/// two put it, and so does the header.
constexpr std::array SHORTEST_AND_TALLEST{Screen{rt::DeviceKind::DESKTOP, 640, 1120, Main::stageHeight},
                                          Screen{rt::DeviceKind::IOS, 1170, 2532, Main::displayHeightMax}};

/// Where the clip reaches on any frame of its timeline.
inline rt::Rect boundsOverFrames(rt::Clip& clip) {
  const int shown = clip.currentFrame();
  rt::Rect bounds;
  for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
    clip.gotoAndStop(frame);
    bounds = bounds.united(clip.globalBounds());
  }
  clip.gotoAndStop(shown);
  return bounds;
}

}  // namespace quonta::test
