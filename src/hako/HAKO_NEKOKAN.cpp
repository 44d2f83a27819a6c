#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int CAN_OPENER = 1;

/// The tutorial's can of cat food. It has no views: the opener, dropped on it, opens it.
class HAKO_NEKOKAN : public HAKO_BASE {
 public:
  HAKO_NEKOKAN() : HAKO_BASE("HAKO_NEKOKAN", {.answer = false, .reset = false, .close = false}) {
    addGimic1Event(*this);
    Tutility::toEnabled(hitArea1MC_, false);
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (item.getItemNo() != CAN_OPENER || !item.isOver(hitArea1MC_)) return false;
    gimicClear("SE_KAN_OPEN");
    return true;
  }

 private:
  void onHako1() override { tutorialTalkSet(); }

  rt::Clip& hitArea1MC_ = child("_hitArea1MC");
};

const rt::ClassRegistration<HAKO_NEKOKAN> registration{"hako.HAKO_NEKOKAN"};

}  // namespace
}  // namespace quonta
