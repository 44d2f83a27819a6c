#include <array>

#include "hako/HAKO_BASE.h"
#include "hako/TurningParts.h"

namespace quonta {
namespace {

// The numerals on the four paper hearts, once their halves are paired: sun, fish, flower, rabbit.
constexpr std::array ANS_DIAL_ARR{5, 3, 8, 6};
constexpr std::array START_DIAL_ARR{0, 0, 0, 0};
constexpr int DIAL_MAX = 4;
constexpr double TURN_SECONDS = 0.3;

/// A child's money box with four number dials, which turn one at a time.
class HAKO_KASUGAI : public HAKO_BASE {
 public:
  HAKO_KASUGAI() : HAKO_BASE("HAKO_KASUGAI") { latchTaps(dials_.clips(), dialLatch_); }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    dials_.reset();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto dial = take(dialLatch_);
    const bool asked = take(clearShinseiFlg);
    if (dials_.isTurning()) return dials_.play_loop();
    if (dial) {
      dials_.turn(*dial, TURN_SECONDS);
      playSE("SE_SUMAHO_BAIBU");
    }
    if (asked && judge(dials_.isRight(), "SE_KI_OPEN")) hakoCloseMC->gotoAndStop(2);
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || dials_.isTurning(); }

 private:
  TurningParts dials_{{*gimic1MC, "_dial#MC", 1, DIAL_MAX},
                      {.positions = 10, .unturned = 0, .clockwise = false},
                      START_DIAL_ARR,
                      ANS_DIAL_ARR};
  std::optional<int> dialLatch_;
};

const rt::ClassRegistration<HAKO_KASUGAI> registration{"hako.HAKO_KASUGAI"};

}  // namespace
}  // namespace quonta
