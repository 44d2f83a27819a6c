#pragma once

#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

/// General display tools that this game does not call.
namespace quonta::Tutility {

/// Switches the pointer off for the clip's child containers and text fields. An exception still reacts
/// itself, though its children do not.
void mcExceptAllMouseEnaChildFalse(rt::Container& clip,
                                   const std::vector<const rt::Container*>& exceptions = {});
/// A scaled snapshot of an area of the clip, on a transparent ground.
std::shared_ptr<rt::BitmapData> mcToBitmapData(const rt::DisplayObject& clip, const rt::Rect& area,
                                               double scale = 1);
std::shared_ptr<rt::BitmapData> bitmapDataResize(const rt::BitmapData& bitmap, double scale,
                                                 bool smooth = true);
/// Both ends included.
int getRandom(int min, int max);
/// Stops on the next frame; after the last comes the first.
void mcNextFrame(rt::Clip& clip);
/// Grouped by thousands, unless negative.
std::string getCommaString(int number);

struct Line {
  rt::Rgb color = 0;
  double thickness = 0;
};
struct Fill {
  rt::Rgb color = 0;
  double alpha = 1;
};
/// Replaces the drawing by a sector of a circle. Angles are in degrees, clockwise.
void ougiCircle(rt::Shape& shape, rt::Point center, double radius, double start, double sweep, Line line,
                Fill fill);
/// Tints the clip: at an `amount` of 1 only the colour is left.
void changeColor(rt::DisplayObject& clip, rt::Rgb color, double amount);

}  // namespace quonta::Tutility
