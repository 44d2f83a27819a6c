#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

enum Lamp { HEART = 1, MOON, STAR, DROP, BOLT };
// The rangers joined in the order their stickers were stuck on the robot: the lowest sticker first.
constexpr std::array<int, 5> BUTTON_ANS_ARR{BOLT, STAR, HEART, DROP, MOON};

// The show that opens the box: the covers come back one by one, then the lamps blink twice.
constexpr int CIRCLE_STEP_TICKS = 5;
constexpr double BLINK_SECONDS = 0.4;

/// A toy robot's head with five lamps, each lit once. Each lamp's cover hides while the lamp is lit.
class HAKO_HERO : public PressOrderBox {
 public:
  HAKO_HERO()
      : PressOrderBox("HAKO_HERO", {.buttonCount = 5,
                                    .length = BUTTON_ANS_ARR.size(),
                                    .press = Press::STAYS,
                                    .pressSound = "SE_LIGHT_UP",
                                    .answerAfterPress = AnswerAfterPress::ALWAYS}) {
    // Where covers meet, the higher number takes the tap.
    onTap(*gimic1MC, [this](const rt::PointerEvent& event) {
      for (int lamp = buttons.first(); lamp <= buttons.last(); ++lamp) {
        if (buttons[lamp].hitTestPoint(event.stage)) buttonLatch = lamp;
      }
    });
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }

  void onRightAnswer() override {
    show({hakoCloseMC, ansOkBtn, resetBtn, closeBtn, hakoPopChudanBtn}, false);
    circle(1);
  }

  void circle(int lamp) {
    pause(CIRCLE_STEP_TICKS, [this, lamp] {
      if (lamp > buttons.last()) return blink(1);
      buttons[lamp].visible = true;
      playSE("SE_LIGHT_UP");
      circle(lamp + 1);
    });
  }

  // Odd passes light every lamp and even ones cover them again; the fourth holds for a second, and the box
  // opens as the fifth lights them.
  void blink(int pass) {
    const bool covered = pass % 2 == 0;
    buttons.setVisible(covered);
    if (pass == 5) return PressOrderBox::onRightAnswer();
    if (covered) playSE("SE_LIGHT_UP");
    pause(pass == 4 ? main.fps : main.frames(BLINK_SECONDS), [this, pass] { blink(pass + 1); });
  }
};

const rt::ClassRegistration<HAKO_HERO> registration{"hako.HAKO_HERO"};

}  // namespace
}  // namespace quonta
