#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"

namespace quonta {

/// The library's pictures by name, each made once per group and shared for the whole run. A name without a
/// picture gives null, and is looked up again the next time.
class BitmapDataMaster {
 public:
  using Picture = std::shared_ptr<const rt::BitmapData>;

  /// The width and height of a box picture.
  static constexpr int HAKO_SIZE = 220;

  /// "ITEM_TAG_n_BMP"
  Picture getItemBmp(const std::string& name);
  /// "BMP_SHARE"
  Picture getShareBmp(const std::string& name);
  /// "HINT_TAG_BMP"
  Picture getHintBmp(const std::string& name);
  /// "ANS_TAG_BMP"
  Picture getAnsBmp(const std::string& name);
  /// "HAKO_TAG_BMP" or "HAKO_GRAY_TAG_BMP". Unless a file has that name, the picture is the closed box of the
  /// clip "HAKO_TAG", drawn when first shown. Never null: without a box it is a wrapped parcel.
  Picture getHakoBmp(const std::string& name);

 private:
  using Group = std::map<std::string, Picture>;

  Group items_, shares_, hints_, answers_, boxes_;
};

}  // namespace quonta
