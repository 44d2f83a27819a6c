#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

// The buttons: にんじん くり すし かに きゅうり on the upper tier, にく おにぎり かき すいか きのこ below.
// The only word chain of four between the lid's pictures is なす, すいか, かに, にく, くり, りんご.
constexpr std::array BUTTON_ANS_ARR{9, 4, 6, 2};

/// A lunch box with ten foods for buttons, each of which stays down.
class HAKO_AISAI : public PressOrderBox {
 public:
  HAKO_AISAI()
      : PressOrderBox("HAKO_AISAI", {.buttonNames = "_buttonMC#",
                                     .buttonCount = 10,
                                     .length = BUTTON_ANS_ARR.size(),
                                     .press = Press::STAYS,
                                     .look = FRAME_2_WHEN_PRESSED,
                                     .solvedFrame = 2,
                                     .answerAfterPress = AnswerAfterPress::IF_COUNTED}) {
    latchTaps(buttons, buttonLatch);
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_AISAI> registration{"hako.HAKO_AISAI"};

}  // namespace
}  // namespace quonta
