#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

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
  /// Lets go of the box clips read to draw pictures ahead that have not been painted since. Between scenes.
  void letGoOfBoxClips() { boxClips_.clear(); }

 private:
  using Group = std::map<std::string, Picture>;

  Picture deriveFromBox(std::string_view name);

  Group items_, shares_, hints_, answers_, boxes_;
  /// A box's clip is read whole for its closed box alone, and not kept among the library's most recent; the
  /// one that a picture's parts were drawn ahead from is held here until the picture is painted from it, so
  /// that the parts are found.
  std::map<std::string, std::shared_ptr<const rt::ClipDef>, std::less<>> boxClips_;
};

}  // namespace quonta
