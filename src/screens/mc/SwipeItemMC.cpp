#include "screens/mc/SwipeItemMC.h"

#include "frame/Tutility.h"
#include "runtime/clip/Library.h"
#include "screens/mc/ItemMC.h"

namespace quonta {
namespace {

constexpr double PARKED_X = 3000;

const rt::ClassRegistration<SwipeItemMC> registration{"SwipeItemMC"};

}  // namespace

SwipeItemMC::SwipeItemMC() : Clip("SwipeItemMC"), itemMC_(add<ItemMC>()) {
  Tutility::toEnabled(*this, false);
}

void SwipeItemMC::itemSet(const std::string& stageTag, int itemNo, int wakuNo) {
  itemNo_ = itemNo;
  wakuNo_ = wakuNo;
  itemMC_.setItemBmp(stageTag, itemNo);
  // The width decides, so a tall item is carried larger than its slot shows it.
  const rt::Rect natural = itemMC_.localBounds();
  itemMC_.shrinkSide(natural.width > ItemMC::SMALL_SIZE ? natural.width : natural.height);
}

void SwipeItemMC::useItemStart() {
  itemStat_ = true;
  visible = true;
}

void SwipeItemMC::upItemMC() {
  itemStat_ = false;
  visible = false;
  x = PARKED_X;
}

}  // namespace quonta
