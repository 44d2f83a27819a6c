#pragma once

#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

namespace quonta {

/// The picture of one of a stage's items, centred on the origin. It takes no pointer input.
class ItemMC : public rt::Clip {
 public:
  /// The most that a picture measures in a slot or under the finger.
  static constexpr double SMALL_SIZE = 67;

  ItemMC();

  /// The name of the item's picture in the library.
  static std::string pictureName(const std::string& stageTag, int itemNo);

  /// Shows nothing if the item has no picture.
  void setItemBmp(const std::string& stageTag, int itemNo);
  const std::string& getStageTag() const { return stageTag_; }
  int getItemNo() const { return itemNo_; }

  /// Scales evenly so that a side of that natural length measures at most `SMALL_SIZE`.
  void shrinkSide(double naturalLength);

 private:
  rt::Bitmap& itemBmp_;
  std::string stageTag_;
  int itemNo_ = 0;
};

}  // namespace quonta
