#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

// The months of the seven squares that the drawn dice land on, arrows obeyed. Moon-viewing, the second,
// falls in September in some years and in October in others, so both open the box.
constexpr std::array<int, 7> BUTTON_ANS_ARR{7, 9, 3, 1, 2, 12, 5};
constexpr std::array<int, 7> BUTTON_ANS2_ARR{7, 10, 3, 1, 2, 12, 5};

/// A cake with twelve numbered candles for buttons. An eighth press spoils the order until it is emptied.
class HAKO_HAPPY : public PressOrderBox {
 public:
  HAKO_HAPPY()
      : PressOrderBox("HAKO_HAPPY", {.buttonCount = 12,
                                     .length = BUTTON_ANS_ARR.size(),
                                     .pressSound = "SE_PUSH_SUGU",
                                     .answerAfterPress = AnswerAfterPress::ALWAYS,
                                     .resetEndsFlash = false}) {
    buttons.setEnabled(false);
    onTap(*gimic1MC, [this](const rt::PointerEvent& event) { buttonLatch = buttons.numberAt(event.stage); });
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR) || orderIs(BUTTON_ANS2_ARR); }
};

const rt::ClassRegistration<HAKO_HAPPY> registration{"hako.HAKO_HAPPY"};

}  // namespace
}  // namespace quonta
