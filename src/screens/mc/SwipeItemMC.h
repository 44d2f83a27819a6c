#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace quonta {

class ItemMC;

/// The item that the player is dragging. Its position, on the stage, is the drop point.
class SwipeItemMC : public rt::Clip {
 public:
  /// How far above the finger the item is carried, so that the finger does not hide it.
  static constexpr double LIFT = 100;

  SwipeItemMC();

  /// Loads an item from slot 1 or 2.
  void itemSet(const std::string& stageTag, int itemNo, int wakuNo);
  /// Shows it: it is carried from now on.
  void useItemStart();
  /// Puts it away.
  void upItemMC();

  int getItemNo() const { return itemNo_; }
  /// Whether an item is carried.
  bool getItemStat() const { return itemStat_; }
  int getWakuNo() const { return wakuNo_; }
  /// Whether the drop point lies within the target's bounds, be the target shown or hidden.
  bool isOver(const rt::DisplayObject& target) const { return target.hitTestPoint(position()); }

 private:
  ItemMC& itemMC_;
  int itemNo_ = 0;
  int wakuNo_ = 0;
  bool itemStat_ = false;
};

}  // namespace quonta
