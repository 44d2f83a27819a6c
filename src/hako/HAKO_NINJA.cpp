#include "hako/WheelBox.h"

namespace quonta {
namespace {

// The scorched scroll pairs a weapon with a crest four times along its trail of smoke, from the flame
// upwards; each pair names a cell of the grid on the wall: kunai and plum, shuriken and wave, caltrop and
// pine, sickle and plum.
constexpr std::array DIAL_ANS_ARR{3, 8, 1, 6};
constexpr int FLINT_ITEM = 1;

/// The fire spot behind the little door in the keep's wall; the number is also the closed picture's frame.
enum class Spot { SHUT = 1, OPEN, LIT };

/// A castle keep whose wheels open it. A flint lights the spot behind its little door, and the flame shows
/// the scroll's hidden ink; the wheels need none of it.
class HAKO_NINJA : public WheelBox {
 public:
  HAKO_NINJA()
      : WheelBox("HAKO_NINJA", {.answer = DIAL_ANS_ARR, .strips = "_dial#MC", .zones = "_hitArea#MC"}) {
    hakoCloseMC->gotoAndStop(static_cast<int>(hakoCloseStat_));
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    // The spot takes the flint while its door stands open, whichever view covers the closed box.
    if (hakoCloseStat_ != Spot::OPEN) return false;
    if (item.getItemNo() != FLINT_ITEM || !item.isOver(*gimic3HitAreaMC)) return false;
    hakoCloseStat_ = Spot::LIT;
    hakoCloseMC->gotoAndStop(static_cast<int>(hakoCloseStat_));
    hakoOpenMC->gotoAndStop(2);
    playSE("SE_FIRE");
    return true;
  }

 private:
  /// Until the spot is lit a tap opens or shuts its door; afterwards it shows the scroll over the flame.
  void onHako3() override {
    if (hakoCloseStat_ == Spot::LIT) return WheelBox::onHako3();
    hakoCloseStat_ = hakoCloseStat_ == Spot::SHUT ? Spot::OPEN : Spot::SHUT;
    hakoCloseMC->gotoAndStop(static_cast<int>(hakoCloseStat_));
    playSE("SE_KI_TAP");
  }

  Spot hakoCloseStat_ = Spot::SHUT;
};

const rt::ClassRegistration<HAKO_NINJA> registration{"hako.HAKO_NINJA"};

}  // namespace
}  // namespace quonta
