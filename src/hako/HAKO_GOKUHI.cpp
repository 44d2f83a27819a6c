#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

// The digits that show through both punched cards, left to right: the agent's real birthday.
constexpr std::array ANS_PUSH_ARR{0, 3, 1, 8};

// The cards are items 1 and 2. The case comes with the blue one in its right slot.
constexpr int NO_CARD = 0;
constexpr int BLUE_CARD = 2;

/// An attaché case with a keypad, and a reader in which either card can lie over either field of digits.
/// The cards are only the clue: the code opens the case wherever they are.
class HAKO_GOKUHI : public PressOrderBox {
 public:
  HAKO_GOKUHI()
      : PressOrderBox("HAKO_GOKUHI", {.firstButton = 0,
                                      .buttonCount = 10,
                                      .length = ANS_PUSH_ARR.size(),
                                      .press = Press::STAYS,
                                      .pressSound = "SE_LIGHT_UP",
                                      .answerAfterPress = AnswerAfterPress::ALWAYS}) {
    latchTaps(buttons, buttonLatch);
    latchTaps(cards_, cardGetFlg_);
    cards_.setVisible(false);
    for (Slot& slot : slots_) slot.zone.visible = false;
    lay(BLUE_CARD, slots_.back());
  }

  void play_loop() override {
    PressOrderBox::play_loop();
    if (const auto card = take(cardGetFlg_)) pickUp(*card);
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    const int card = item.getItemNo();
    if (card < cards_.first() || card > cards_.last()) return false;
    const auto free = std::ranges::find_if(
        slots_, [&](const Slot& slot) { return slot.card == NO_CARD && item.isOver(slot.zone); });
    if (free == slots_.end()) return false;
    lay(card, *free);
    playSE("SE_TAP");
    return true;
  }

 private:
  struct Slot {
    rt::Clip& zone;
    double x;
    int card = NO_CARD;
  };

  bool isAnswer() const override { return orderIs(ANS_PUSH_ARR); }

  void lay(int card, Slot& slot) {
    slot.card = card;
    cards_[card].x = slot.x;
    cards_[card].visible = true;
  }

  void pickUp(int card) {
    const auto slot = std::ranges::find(slots_, card, &Slot::card);
    if (slot == slots_.end()) return;
    slot->card = NO_CARD;
    cards_[card].visible = false;
    itemGetFlg = card;
  }

  const ClipRow cards_{*gimic2MC, "_card#MC", 1, 2};
  std::array<Slot, 2> slots_{
      {{gimic2MC->child("_card1HitAreaMC"), -120}, {gimic2MC->child("_card2HitAreaMC"), 120}}};
  std::optional<int> cardGetFlg_;
};

const rt::ClassRegistration<HAKO_GOKUHI> registration{"hako.HAKO_GOKUHI"};

}  // namespace
}  // namespace quonta
