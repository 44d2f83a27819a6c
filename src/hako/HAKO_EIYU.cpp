#include "hako/PanelBox.h"
#include "hako/RescueLog.h"

namespace quonta {
namespace {

using namespace rescue;

/// A steel case drawn as a block of flats. Each window has a shutter that a tap raises or lowers; the case
/// opens when the shutters are up in exactly the rooms that people were carried out of.
class HAKO_EIYU : public PanelBox {
 public:
  HAKO_EIYU() : PanelBox("HAKO_EIYU", {.clearSound = "SE_KINZOKU_OPEN"}) {
    addPanels(shutters_, TOGGLE);
    // A raised shutter is hidden and takes no taps, so the view finds the window by its place.
    latchTaps(*gimic1MC, touchPos_);
  }

  void play_loop() override {
    if (const auto point = take(touchPos_)) panelLatch = shutters_.numberAt(*point);
    PanelBox::play_loop();
  }

 private:
  bool isAnswer() const override { return statesAre(BUTTON_ANS_ARR); }

  ClipRow shutters_{*gimic1MC, "_button#MC", 1, BUTTON_MAX};
  std::optional<rt::Point> touchPos_;
};

const rt::ClassRegistration<HAKO_EIYU> registration{"hako.HAKO_EIYU"};

}  // namespace
}  // namespace quonta
