#include <array>

#include "hako/HAKO_BASE.h"
#include "hako/TurningParts.h"

namespace quonta {
namespace {

// Each snowflake holds six things, all at different tilts. At position 1 its one winter thing is upright:
// the snowman, the kotatsu and the New Year rice cakes.
constexpr std::array ANS_PATTERN_ARR{1, 1, 1};
constexpr std::array START_PATTERN_ARR{3, 5, 4};
constexpr int BUTTON_MAX = 3;

/// A block of ice with three snowflakes, each turned by the button at its hub.
class HAKO_FUYU : public HAKO_BASE {
 public:
  HAKO_FUYU() : HAKO_BASE("HAKO_FUYU") {
    patterns_.clips().setEnabled(false);
    latchTaps(buttons_, buttonLatch_);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    patterns_.reset();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto button = take(buttonLatch_);
    const bool asked = take(clearShinseiFlg);
    if (isPaused()) return;
    if (button) press(*button);
    if (asked && judge(patterns_.isRight(), "SE_KI_OPEN")) hakoCloseMC->gotoAndStop(2);
  }

 private:
  void press(int button) {
    patterns_.snap(button);
    playSE("SE_KI_TAP");
    // The art has a sunken button under each.
    buttons_[button].visible = false;
    pause(main.frames(0.2), [this] { buttons_.setVisible(true); });
  }

  ClipRow buttons_{*gimic1MC, "_button#MC", 1, BUTTON_MAX};
  TurningParts patterns_{{*gimic1MC, "_pattern#MC", 1, BUTTON_MAX},
                         {.positions = 6, .unturned = 1},
                         START_PATTERN_ARR,
                         ANS_PATTERN_ARR};
  std::optional<int> buttonLatch_;
};

const rt::ClassRegistration<HAKO_FUYU> registration{"hako.HAKO_FUYU"};

}  // namespace
}  // namespace quonta
