#pragma once

#include <string_view>
#include <vector>

#include "frame/extras/UtilityExtras.h"

/// General tools for clips, pictures, curves and lists that this game does not call.
namespace quonta::Sutility {

/// Tints the clip towards "黒", "赤", "青", "黄", "緑", "紫" or "茶"; false for any other name.
bool changeColor(rt::DisplayObject& clip, std::string_view name, double amount);
std::shared_ptr<rt::BitmapData> grayscale_filter(const rt::BitmapData& bitmap);
Utility::Tiles getSliceBmpList(const rt::BitmapData& bitmap, int columns, int rows);
/// Every clip below this one plays from its frame 2, or stops.
void childStart(rt::Container& clip);
void childStop(rt::Container& clip);

/// The points of a quadratic curve, one per frame from index 1 on: at an even pace, and easing out.
std::vector<rt::Point> QuadraticBezPoint(rt::Point start, rt::Point control, rt::Point end, double seconds);
std::vector<rt::Point> QuadraticBezPoint_Accel(rt::Point start, rt::Point control, rt::Point end);
/// Between two points: `a` at a share of 1 and `b` at 0.
rt::Point point_center(rt::Point a, rt::Point b, double share = 0.5);

template <class T>
std::vector<T> shuffle_return_array(const std::vector<T>& list) {
  return Utility::shuffle(list);
}

/// A random element of a list of two or more.
inline int shuffle_return_int(const std::vector<int>& list) {
  return Utility::shuffle(list).at(MyUtil::xGetRandom(1, static_cast<int>(list.size()) - 1));
}

}  // namespace quonta::Sutility
