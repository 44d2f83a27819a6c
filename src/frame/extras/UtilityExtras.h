#pragma once

#include <string>
#include <vector>

#include "frame/MyUtil.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Container.h"

/// General tools for lists, tables and tiles that this game does not call.
namespace quonta::Utility {

using Grid = std::vector<std::vector<int>>;
using Tiles = std::vector<std::shared_ptr<rt::Bitmap>>;

/// The integer part grouped by thousands, and the fraction as it is.
std::string numberFormat_precise(double number);
/// The number of digits before the point, for a magnitude of 1 or more.
int getDigit(double number);
/// Restacks the given children among themselves, so that a larger y lies in front.
void sortY(std::vector<rt::DisplayObject*> objects, rt::Container& container);
/// A rectangular table after a quarter turn clockwise, and counter-clockwise.
Grid around2dArray(const Grid& rows);
Grid around2dArrayReverse(const Grid& rows);
/// Equal tiles, row by row, each placed where it was cut.
Tiles bitmapSlicer(const rt::BitmapData& bitmap, int columns = 4, int rows = 4);
Tiles mcSlicer(const rt::DisplayObject& clip, double width, double height, int columns = 4, int rows = 4);

template <class Sequence>
auto toArray(const Sequence& sequence) {
  return std::vector(std::begin(sequence), std::end(sequence));
}

template <class T>
T clone(const T& value) {
  return value;
}

template <class T>
std::vector<T> shuffle(std::vector<T> list) {
  for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
    std::swap(list[last], list[MyUtil::xGetRandom(0, last)]);
  }
  return list;
}

}  // namespace quonta::Utility
