#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quonta {

/// What a tap on an item's large picture does.
struct ItemTap {
  static constexpr int ANY_ITEM = 0;

  std::string_view stageTag;
  int itemNo = ANY_ITEM;
  /// The item that it turns into; 0 to open its zoomed view, if it has one.
  int becomes = 0;
  /// A further item that it gives.
  int gives = 0;
};

inline constexpr std::array ITEM_TAPS = std::to_array<ItemTap>({
    {"KIGURUMI", 1, 2},
    {"PRIVACY", 1, 2},
    {"HERITAGE", 1, 2, 3},
    {"HERITAGE", 2},
    {"KIOKU"},
    {"TAKANE"},
    {"KAINUSHI"},
    {"BONBONI"},
    {"EIYU"},
    {"MUKUI"},
    {"HARU"},
    {"SPACE"},
    {"HAPPY"},
    {"KAITO"},
    {"KAKO"},
});

inline bool isTapStage(std::string_view stageTag) {
  return std::ranges::count(ITEM_TAPS, stageTag, &ItemTap::stageTag) > 0;
}

/// Null if a tap on that item does nothing.
inline const ItemTap* findItemTap(std::string_view stageTag, int itemNo) {
  const auto found = std::ranges::find_if(ITEM_TAPS, [&](const ItemTap& tap) {
    return tap.stageTag == stageTag && (tap.itemNo == ItemTap::ANY_ITEM || tap.itemNo == itemNo);
  });
  return found == ITEM_TAPS.end() ? nullptr : &*found;
}

}  // namespace quonta
