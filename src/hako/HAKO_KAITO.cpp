#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

// What the thief's four routes draw on the floor plan, in the card's order: fan, crown, ring, diamond.
constexpr std::array BUTTON_ANS_ARR{6, 2, 3, 9};

constexpr int CARD_ITEM = 2;
constexpr int LID_OPEN_FRAME = 2;

/// A top hat with a card in its band. Its crown lifts on a keypad.
class HAKO_KAITO : public PressOrderBox {
 public:
  HAKO_KAITO()
      : PressOrderBox("HAKO_KAITO", {.firstButton = 0,
                                     .buttonCount = 10,
                                     .length = BUTTON_ANS_ARR.size(),
                                     .press = Press::STAYS_AND_PAUSES,
                                     .clearSound = "SE_KATI",
                                     .solvedFrame = LID_OPEN_FRAME}) {
    latchTaps(buttons, buttonLatch);
    latchTaps(cardHitAreaMC_, cardFlg_);
    latchTaps(hutaHitAreaMC_, hutaFlg_);
  }

  void hierarchyReset() override {
    PressOrderBox::hierarchyReset();
    showZones();
  }

  void play_loop() override {
    PressOrderBox::play_loop();
    const bool card = take(cardFlg_);
    const bool lid = take(hutaFlg_);
    if (isPaused() || hakoStat != View::CLOSED) return;
    if (card) takeCard();
    if (lid) openLid();
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }

  void onHako1() override {
    PressOrderBox::onHako1();
    showZones();
  }

  void onClose() override {
    PressOrderBox::onClose();
    showZones();
  }

  void takeCard() {
    show({&closeCardMC_, &hakoOpenMC->child("_cardMC")}, false);
    itemGetFlg = CARD_ITEM;
    showZones();
  }

  void openLid() {
    hakoCloseMC->gotoAndStop(LID_OPEN_FRAME);
    playSE("SE_KI_OPEN");
    showZones();
  }

  /// Each zone carries a tap mark, so it shows only while a tap on it would do something.
  void showZones() {
    const bool outside = hakoStat == View::CLOSED;
    const bool lidOpen = hakoCloseMC->currentFrame() == LID_OPEN_FRAME;
    cardHitAreaMC_.visible = outside && closeCardMC_.visible;
    hutaHitAreaMC_.visible = outside && !lidOpen;
    gimic1HitAreaMC->visible = outside && lidOpen;
  }

  rt::Clip& closeCardMC_ = hakoCloseMC->child("_cardMC");
  rt::Clip& cardHitAreaMC_ = child("_cardHitAreaMC");
  rt::Clip& hutaHitAreaMC_ = child("_hutaHitAreaMC");
  bool cardFlg_ = false;
  bool hutaFlg_ = false;
};

const rt::ClassRegistration<HAKO_KAITO> registration{"hako.HAKO_KAITO"};

}  // namespace
}  // namespace quonta
