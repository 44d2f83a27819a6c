/*
 * Tints and greys pictures, starts or stops nested clips, and samples quadratic curves. Both curve
 * functions get their points from onCurve(), which is built from point_center() blends, and differ
 * in how its parameter advances from start to end. Index 0 of their lists is a filler, so that an
 * index equals a frame number.
 */
#include "frame/extras/SutilityExtras.h"

#include <algorithm>
#include <array>

#include "frame/Main.h"
#include "frame/extras/TutilityExtras.h"

namespace quonta::Sutility {
namespace {

struct NamedColor {
  std::string_view name;
  rt::Rgb color;
};

constexpr std::array<NamedColor, 7> COLORS{{
    {"黒", 0x000000},
    {"赤", 0xFF0000},
    {"青", 0x0000FF},
    {"黄", 0xFFFF00},
    {"緑", 0x008000},
    {"紫", 0x800080},
    {"茶", 0xA52A2A},
}};
// The share of the remaining way that is left after each step: 0.85, then 0.7225, and so on.
constexpr double EASING = 0.85;

// Blends twice along the control lines. With (0,0), (10,20), (20,0) and a `t` of 0.5, the inner
// points (15,10) and (5,10) give (10,10).
rt::Point onCurve(rt::Point start, rt::Point control, rt::Point end, double t) {
  return point_center(point_center(end, control, t), point_center(control, start, t), t);
}

// Loops over a copy of the child list, so the operation may change the original. The descent goes
// through clips only; a clip inside a plain container is not reached.
void forClipsBelow(rt::Container& parent, void (*operation)(rt::Clip&)) {
  for (const auto& child : rt::Container::Children(parent.children())) {
    if (auto* clip = dynamic_cast<rt::Clip*>(child.get())) {
      operation(*clip);
      forClipsBelow(*clip, operation);
    }
  }
}

}  // namespace

bool changeColor(rt::DisplayObject& clip, std::string_view name, double amount) {
  const auto found = std::ranges::find(COLORS, name, &NamedColor::name);
  if (found == COLORS.end()) return false;
  Tutility::changeColor(clip, found->color, amount);
  return true;
}

std::shared_ptr<rt::BitmapData> grayscale_filter(const rt::BitmapData& bitmap) {
  auto gray = bitmap.clone();
  for (std::uint32_t& pixel : gray->editImage().pixels()) {
    // The plain mean of the three channels; multiplying by 0x010101 copies it into each, and alpha
    // is kept. 0x80FF9000 gives 399 / 3 = 133, so 0x80858585.
    const std::uint32_t mean = ((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff)) / 3;
    pixel = (pixel & 0xff000000) | mean * 0x010101;
  }
  return gray;
}

Utility::Tiles getSliceBmpList(const rt::BitmapData& bitmap, int columns, int rows) {
  return Utility::bitmapSlicer(bitmap, columns, rows);
}

void childStart(rt::Container& clip) {
  // The minimum keeps a clip of one frame on frame 1.
  forClipsBelow(clip, [](rt::Clip& below) { below.gotoAndPlay(std::min(2, below.totalFrames())); });
}

void childStop(rt::Container& clip) {
  forClipsBelow(clip, [](rt::Clip& below) { below.stop(); });
}

std::vector<rt::Point> QuadraticBezPoint(rt::Point start, rt::Point control, rt::Point end, double seconds) {
  const double frames = Main::getInstance().frames(seconds);
  std::vector<rt::Point> points(1);
  for (int frame = 1; frame <= frames; ++frame)
    points.push_back(onCurve(start, control, end, frame / frames));
  return points;
}

// `share` is the part still to go. Over a distance of 100 the loop adds 29 points, until less than
// one unit remains, so the last lies just short of the end. Equal ends still give one point.
std::vector<rt::Point> QuadraticBezPoint_Accel(rt::Point start, rt::Point control, rt::Point end) {
  const double distance = rt::distance(start, end);
  std::vector<rt::Point> points(1);
  double share = 1;
  do {
    share *= EASING;
    points.push_back(onCurve(start, control, end, 1 - share));
  } while (share * distance >= 1);
  return points;
}

rt::Point point_center(rt::Point a, rt::Point b, double share) { return a * share + b * (1 - share); }

}  // namespace quonta::Sutility
