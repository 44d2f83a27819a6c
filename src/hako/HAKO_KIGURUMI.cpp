#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

// The straw on the back is too short. A tap on its picture in the item pop-up draws it out.
constexpr int STRAW = 1;
constexpr int LONG_STRAW = 2;

/// A carton of juice. Its one view is its back, which gives the straw and is never seen again.
class HAKO_KIGURUMI : public HAKO_BASE {
 public:
  HAKO_KIGURUMI() : HAKO_BASE("HAKO_KIGURUMI", {.answer = false, .reset = false}) {
    addGimic1Event(*hakoCloseMC);
    onTap(*gimic1MC, [this] { onGimic(); });
    Tutility::toEnabled(hitArea2MC_, false);
    Tutility::toEnabled(lookMC_, false);
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    lookMC_.visible = hakoStat == View::CLOSED && !gimicTapFlg_;
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat != View::CLOSED || item.getItemNo() != LONG_STRAW || !item.isOver(hitArea2MC_)) return false;
    gimicClear("SE_SUTORO");
    return true;
  }

 private:
  void onHako1() override {
    if (!gimicTapFlg_) HAKO_BASE::onHako1();
  }

  void onGimic() {
    if (std::exchange(gimicTapFlg_, true)) return;
    itemGetFlg = STRAW;
    // The carton turns round again once the item pop-up covers it.
    itemGetFunctionFlg = true;
    hakoStat = View::CLOSED;
  }

  rt::Clip& hitArea2MC_ = child("_hitArea2MC");
  rt::Clip& lookMC_ = child("_lookMC");
  bool gimicTapFlg_ = false;
};

const rt::ClassRegistration<HAKO_KIGURUMI> registration{"hako.HAKO_KIGURUMI"};

}  // namespace
}  // namespace quonta
