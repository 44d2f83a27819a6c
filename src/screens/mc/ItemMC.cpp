/*
 * Finds an item's picture by a name built from stage tag and number, centres it and scales it down
 * to fit.
 */
#include "screens/mc/ItemMC.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tutility.h"

namespace quonta {

ItemMC::ItemMC() : itemBmp_(add<rt::Bitmap>()) {
  name = "_itemMC";
  Tutility::toEnabled(*this, false);
}

void ItemMC::setItemBmp(const std::string& stageTag, int itemNo) {
  stageTag_ = stageTag;
  itemNo_ = itemNo;
  itemBmp_.bitmapData = Main::getInstance().bitmapDataMaster->getItemBmp(pictureName(stageTag, itemNo));
  // A picture of 100 by 60 goes to (-50, -30).
  itemBmp_.setPosition(itemBmp_.localBounds().center() * -1);
}

std::string ItemMC::pictureName(const std::string& stageTag, int itemNo) {
  return "ITEM_" + stageTag + "_" + std::to_string(itemNo) + "_BMP";
}

void ItemMC::shrinkSide(double naturalLength) {
  // A length of 134 gives 0.5; 67 or less gives 1, so nothing is enlarged.
  setScale(naturalLength > SMALL_SIZE ? SMALL_SIZE / naturalLength : 1);
  keepSharp();
}

}  // namespace quonta
