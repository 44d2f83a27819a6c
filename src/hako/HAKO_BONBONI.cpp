#include <algorithm>

#include "hako/PanelBox.h"

namespace quonta {
namespace {

// The latch numbers of the four enamel covers, and of the ribbon.
enum Latch { BLUE = 1, RED, GREEN, YELLOW, RIBBON };

// The frames of each cover that show the sweet whose cut half is printed on the ribbon, in the cover's
// colour and rim shape. The blue cover shows the roll cake twice, whole and begun, and takes either.
constexpr std::array<std::array<int, 2>, 4> ACCEPTED_FRAMES{{{2, 4}, {4, 4}, {3, 3}, {5, 5}}};

constexpr int UNTIED_FRAME = 2;
constexpr int SOLVED_FRAME = 3;

/// A round silver sweet box tied with a ribbon. Untying it gives the ribbon and opens the way to the lid's
/// four enamel covers, which each turn through the pictures of several sweets.
class HAKO_BONBONI : public PanelBox {
 public:
  // The ribbon makes no sound of its own: only a cover sounds, from `onPanel`.
  HAKO_BONBONI() : PanelBox("HAKO_BONBONI", {.tapSound = {}, .solvedFrame = SOLVED_FRAME}) {
    for (rt::Clip* cover : covers_) addPanel(*cover);
    int number = BLUE;
    for (rt::Clip* cover : covers_) {
      cover->mouseChildren = false;
      onTap(*cover, [this, latch = number++] { panelLatch = latch; });
    }
    onTap(ribonHitAreaMC_, [this] { panelLatch = RIBBON; });
    show({gimic1HitAreaMC}, false);
  }

  void hierarchyReset() override {
    PanelBox::hierarchyReset();
    keepShutWhileTied();
  }

 private:
  void onClose() override {
    PanelBox::onClose();
    keepShutWhileTied();
  }

  void keepShutWhileTied() {
    if (ribonHitAreaMC_.visible) show({gimic1HitAreaMC}, false);
  }

  void onPanel(int number) override {
    if (number != RIBBON) {
      advance(number);
      playSE("SE_TAP");
      return;
    }
    // Only the closed box shows the ribbon, so a tap on it can only have come from there.
    if (!ribonHitAreaMC_.visible) return;
    ribonHitAreaMC_.visible = false;
    show({gimic1HitAreaMC}, true);
    hakoCloseMC->gotoAndStop(UNTIED_FRAME);
    itemGetFlg = 1;
  }

  bool isAnswer() const override {
    for (int cover = BLUE; cover <= YELLOW; ++cover) {
      const auto& accepted = ACCEPTED_FRAMES.at(static_cast<std::size_t>(cover - 1));
      if (std::ranges::find(accepted, state(cover)) == accepted.end()) return false;
    }
    return true;
  }

  rt::Clip& ribonHitAreaMC_ = hakoCloseMC->child("_ribonHitAreaMC");
  const std::array<rt::Clip*, 4> covers_{&gimic1MC->child("_kakusiBlueMC"), &gimic1MC->child("_kakusiRedMC"),
                                         &gimic1MC->child("_kakusiGreenMC"),
                                         &gimic1MC->child("_kakusiYellowMC")};
};

const rt::ClassRegistration<HAKO_BONBONI> registration{"hako.HAKO_BONBONI"};

}  // namespace
}  // namespace quonta
