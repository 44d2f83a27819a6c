#include <array>

#include "hako/HAKO_BASE.h"
#include "hako/TurningParts.h"

namespace quonta {
namespace {

// Faces 1 to 6 run clockwise from the top, and 7 is the middle one. Position 1 is upright.
// A face's zone also covers the faces whose arrows point at it, so it is dragged round with them.
constexpr std::array START_TABLE_ARR{5, 2, 2, 3, 5, 4, 1};
constexpr std::array ANS_TABLE_ARR{1, 1, 1, 1, 1, 1, 1};
constexpr int TABLE_MAX = 7;
constexpr double TURN_SECONDS = 0.5;

/// A daruma with seven tumbled faces on its belly.
class HAKO_OYAZI : public HAKO_BASE {
 public:
  HAKO_OYAZI() : HAKO_BASE("HAKO_OYAZI") {
    tables_.clips().setEnabled(false);
    zones_.setVisible(false);
    zones_.setEnabled(false);
    latchTaps(*gimic1MC, pointLatch_);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    tables_.reset();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto point = take(pointLatch_);
    const bool asked = take(clearShinseiFlg);
    tables_.play_loop();
    if (point) checkTouchTable(*point);
    if (asked && judge(tables_.isRight(), "SE_KI_OPEN")) hakoCloseMC->gotoAndStop(2);
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || tables_.isTurning(); }

 private:
  void checkTouchTable(rt::Point point) {
    for (int table = 1; table <= TABLE_MAX; ++table) {
      if (tables_.isTurning(table) || !zones_[table].hitTestPoint(point, /*byShape=*/true)) continue;
      tables_.turn(table, TURN_SECONDS);
      playSE("SE_MOVE");
    }
  }

  ClipRow zones_{*gimic1MC, "_hitArea#MC", 1, TABLE_MAX};
  TurningParts tables_{{*gimic1MC, "_table#MC", 1, TABLE_MAX},
                       {.positions = 6, .unturned = 1},
                       START_TABLE_ARR,
                       ANS_TABLE_ARR};
  std::optional<rt::Point> pointLatch_;
};

const rt::ClassRegistration<HAKO_OYAZI> registration{"hako.HAKO_OYAZI"};

}  // namespace
}  // namespace quonta
