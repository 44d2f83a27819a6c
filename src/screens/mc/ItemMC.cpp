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
  const std::string pictureName = "ITEM_" + stageTag + "_" + std::to_string(itemNo) + "_BMP";
  itemBmp_.bitmapData = Main::getInstance().bitmapDataMaster->getItemBmp(pictureName);
  itemBmp_.setPosition(itemBmp_.localBounds().center() * -1);
}

void ItemMC::shrinkSide(double naturalLength) {
  setScale(naturalLength > SMALL_SIZE ? SMALL_SIZE / naturalLength : 1);
  keepSharp();
}

}  // namespace quonta
