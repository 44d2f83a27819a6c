/*
 * Keeps a slot's item number, picture, look and pointer input in step with `itemStat_`.
 */
#include "screens/mc/ItemWakuMC.h"

#include <algorithm>

#include "frame/Tutility.h"
#include "runtime/clip/Library.h"
#include "screens/mc/ItemMC.h"

namespace quonta {
namespace {

const rt::ClassRegistration<ItemWakuMC> registration{"ItemWakuMC"};

}  // namespace

ItemWakuMC::ItemWakuMC() : Clip("ItemWakuMC"), itemMC_(add<ItemMC>()) { Tutility::toEnabled(*this, false); }

void ItemWakuMC::itemSet(const std::string& stageTag, int itemNo) {
  itemNo_ = itemNo;
  show(Stat::HOLDING);
  itemMC_.setItemBmp(stageTag, itemNo);
  itemMC_.visible = true;
  // Measured in the picture's own coordinates, so the scale left by an earlier item does not
  // count. The longer side decides: 100 by 60 is scaled by 0.67.
  const rt::Rect natural = itemMC_.localBounds();
  itemMC_.shrinkSide(std::max(natural.width, natural.height));
  Tutility::toEnabled(*this, true);
}

void ItemWakuMC::useItemCallBack() {
  itemNo_ = 0;
  show(Stat::EMPTY);
  itemMC_.visible = false;
  Tutility::toEnabled(*this, false);
}

void ItemWakuMC::chatchItemDown() { itemMC_.visible = false; }

// A slot emptied while its item was carried stays blank.
void ItemWakuMC::chatchItemUp() { itemMC_.visible = !isEmpty(); }

ItemWakuMC::Stat ItemWakuMC::changeUse() {
  if (!isEmpty()) show(itemStat_ == Stat::HOLDING ? Stat::SELECTED : Stat::HOLDING);
  return itemStat_;
}

void ItemWakuMC::resetUse() {
  if (!isEmpty()) show(Stat::HOLDING);
}

void ItemWakuMC::show(Stat stat) {
  itemStat_ = stat;
  // Frame 2 is the selected look; an empty slot shares frame 1 with a holding one.
  gotoAndStop(stat == Stat::SELECTED ? 2 : 1);
}

}  // namespace quonta
