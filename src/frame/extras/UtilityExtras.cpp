/*
 * Counts digits, restacks children by their y, turns grids and cuts pictures into tiles. A reverse
 * turn is three forward turns, and a clip is sliced by way of a snapshot.
 */
#include "frame/extras/UtilityExtras.h"

#include <algorithm>
#include <cmath>

#include "frame/extras/TutilityExtras.h"

namespace quonta::Utility {

std::string numberFormat_precise(double number) { return MyUtil::numberFormat(number); }

// The floor of 1 keeps the logarithm from going below zero, so 0 and 0.5 count as one digit; 1000
// gives 3 + 1 = 4.
int getDigit(double number) { return static_cast<int>(std::log10(std::max(std::abs(number), 1.0))) + 1; }

// Works on its own copy of the list and drops objects with another parent. Children not listed
// keep their place: a stack of A, X, B with A at y 50 and B at 10 becomes B, X, A.
void sortY(std::vector<rt::DisplayObject*> objects, rt::Container& container) {
  std::erase_if(objects, [&](const auto* object) { return object->parent() != &container; });
  std::ranges::stable_sort(objects, {}, &rt::DisplayObject::y);
  auto next = objects.begin();
  // Raising every child in turn rebuilds the stack; each given one yields its turn to the next by y.
  for (const auto& child : rt::Container::Children(container.children())) {
    container.raise(std::ranges::count(objects, child.get()) > 0 ? **next++ : *child);
  }
}

// A quarter turn clockwise: {1,2},{3,4} becomes {3,1},{4,2}. The first row sets the width, and a
// shorter row makes at() throw.
Grid around2dArray(const Grid& rows) {
  Grid turned(rows.empty() ? 0 : rows.front().size());
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    for (std::size_t column = 0; column < turned.size(); ++column) turned[column].push_back(row->at(column));
  }
  return turned;
}

Grid around2dArrayReverse(const Grid& rows) { return around2dArray(around2dArray(around2dArray(rows))); }

Tiles bitmapSlicer(const rt::BitmapData& bitmap, int columns, int rows) {
  Tiles tiles;
  for (int index = 0; index < columns * rows; ++index) {
    // Integer division gives equal tiles and leaves out the remainder: 100 pixels in 3 columns
    // give 33 each.
    auto picture = std::make_shared<rt::BitmapData>(bitmap.width() / columns, bitmap.height() / rows);
    rt::Bitmap& tile = *tiles.emplace_back(std::make_shared<rt::Bitmap>(picture));
    tile.x = index % columns * picture->width();
    tile.y = index / columns * picture->height();
    picture->draw(bitmap, rt::Matrix::translation(-tile.x, -tile.y));
  }
  return tiles;
}

Tiles mcSlicer(const rt::DisplayObject& clip, double width, double height, int columns, int rows) {
  return bitmapSlicer(*Tutility::mcToBitmapData(clip, {0, 0, width, height}), columns, rows);
}

}  // namespace quonta::Utility
