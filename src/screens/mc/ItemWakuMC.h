#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace quonta {

class ItemMC;

/// One of the two item slots. It takes the pointer only while it holds an item.
class ItemWakuMC : public rt::Clip {
 public:
  enum class Stat { EMPTY, HOLDING, SELECTED };

  ItemWakuMC();

  /// Holds that item, in place of any other.
  void itemSet(const std::string& stageTag, int itemNo);
  /// The item is used up.
  void useItemCallBack();
  /// The picture leaves the slot while the item is carried, and comes back.
  void chatchItemDown();
  void chatchItemUp();

  /// 0 when empty.
  int getItemNo() const { return itemNo_; }
  Stat getItemStat() const { return itemStat_; }
  bool isEmpty() const { return itemStat_ == Stat::EMPTY; }

  /// Toggles the selected look of a slot that holds an item, and takes it off.
  Stat changeUse();
  void resetUse();

 private:
  void show(Stat stat);

  ItemMC& itemMC_;
  int itemNo_ = 0;
  Stat itemStat_ = Stat::EMPTY;
};

}  // namespace quonta
