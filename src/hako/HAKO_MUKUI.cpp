#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

enum Crest { PLUM = 1, PINE, FAN, GINKGO, BELL };
// The pawn tickets by date, each matched to its debtor's tally by the notches of its cut edge. The fan's
// debtor pawned twice.
constexpr std::array<int, 6> BUTTON_ANS_ARR{PINE, FAN, BELL, PLUM, FAN, GINKGO};

/// A zelkova coin chest with five crests for buttons. Presses past the sixth replace the sixth.
class HAKO_MUKUI : public PressOrderBox {
 public:
  HAKO_MUKUI()
      : PressOrderBox("HAKO_MUKUI", {.buttonCount = 5,
                                     .length = BUTTON_ANS_ARR.size(),
                                     .overflow = Overflow::REPLACES_LAST,
                                     .pressSound = "SE_KI_TAP",
                                     .answerAfterPress = AnswerAfterPress::IF_COUNTED}) {
    onTap(*gimic1MC, [this](const rt::PointerEvent& event) {
      buttonLatch = buttons.numberAt(event.stage).value_or(NO_BUTTON);
    });
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_MUKUI> registration{"hako.HAKO_MUKUI"};

}  // namespace
}  // namespace quonta
