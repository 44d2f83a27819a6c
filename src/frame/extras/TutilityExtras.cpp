/*
 * Sets pointer switches, frames and tints, draws circle sectors, and renders clips or bitmaps into
 * new bitmaps. Both renderers get their target from blankBitmap() and draw through a scaling
 * matrix.
 */
#include "frame/extras/TutilityExtras.h"

#include <algorithm>

#include "frame/MyUtil.h"
#include "runtime/display/TextField.h"

namespace quonta::Tutility {
namespace {

// Fractions of a pixel are cut: a width of 15 at a scale of 0.5 gives 7.
std::shared_ptr<rt::BitmapData> blankBitmap(const rt::Rect& area, double scale) {
  return std::make_shared<rt::BitmapData>(static_cast<int>(area.width * scale),
                                          static_cast<int>(area.height * scale));
}

}  // namespace

// Only direct children are visited, since clearing `mouseChildren` on a container covers what lies
// deeper.
void mcExceptAllMouseEnaChildFalse(rt::Container& clip, const std::vector<const rt::Container*>& exceptions) {
  for (const auto& child : clip.children()) {
    if (rt::Container* inner = child->asContainer()) {
      inner->mouseChildren = false;
      if (std::ranges::count(exceptions, inner) == 0) inner->mouseEnabled = false;
    } else if (dynamic_cast<rt::TextField*>(child.get())) {
      child->mouseEnabled = false;
    }
  }
}

std::shared_ptr<rt::BitmapData> mcToBitmapData(const rt::DisplayObject& clip, const rt::Rect& area,
                                               double scale) {
  auto bitmap = blankBitmap(area, scale);
  // The offset is in unscaled units: the area's corner moves to the origin, and a point 10 to its
  // right lands at 20 when the scale is 2.
  bitmap->draw(clip, rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-area.x, -area.y));
  return bitmap;
}

std::shared_ptr<rt::BitmapData> bitmapDataResize(const rt::BitmapData& bitmap, double scale, bool smooth) {
  auto resized = blankBitmap(bitmap.rect(), scale);
  resized->draw(bitmap, rt::Matrix::scaling(scale, scale), smooth);
  return resized;
}

int getRandom(int min, int max) { return MyUtil::xGetRandom(min, max); }

// With 5 frames, frame 4 leads to 4 + 1 = 5, and frame 5 to 0 + 1 = 1.
void mcNextFrame(rt::Clip& clip) { clip.gotoAndStop(clip.currentFrame() % clip.totalFrames() + 1); }

std::string getCommaString(int number) {
  return number < 0 ? std::to_string(number) : MyUtil::numberFormat(number);
}

void ougiCircle(rt::Shape& shape, rt::Point center, double radius, double start, double sweep, Line line,
                Fill fill) {
  // The outline runs from the centre to the start of the arc, along it, and back. Fill and stroke
  // share it, so the line also follows both straight edges; a thickness of 0 draws none.
  rt::Outline sector;
  sector.moveTo(center).lineTo(center + rt::Matrix::rotation(start).apply(rt::Point{radius, 0}));
  sector.arc(center, radius, radius, start, sweep).close();
  shape.clear();
  shape.fill(sector, fill.color, fill.alpha);
  if (line.thickness > 0) shape.stroke(sector, line.thickness, line.color);
}

// Each channel is scaled by the rest and shifted by the colour's share. Red at 0.5 turns white
// into 255, 127.5, 127.5. The clip's former colour transform is replaced.
void changeColor(rt::DisplayObject& clip, rt::Rgb color, double amount) {
  const double kept = 1 - amount;
  const auto offset = [&](int shift) { return amount * (color >> shift & 0xff); };
  clip.colorTransform = {kept, kept, kept, offset(16), offset(8), offset(0)};
}

}  // namespace quonta::Tutility
