#include <array>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"
#include "hako/TurningParts.h"

namespace quonta {
namespace {

// Position 12 is the Rat, and each notch goes a year back. In the card's year of the Rabbit the grandmother
// turned 64 (Boar), the grocer 58 (Snake), the granddaughter 5 (Dog) and the cat 1 (Tiger).
constexpr std::array DISK_ANS_ARR{1, 7, 2, 10};
constexpr std::array DISK_START_ARR{12, 12, 12, 12};
constexpr int DIAL_MAX = 4;
constexpr double TURN_SECONDS = 0.8;

/// A tea chest with four zodiac discs, each wound by a crank.
class HAKO_KAKO : public HAKO_BASE {
 public:
  HAKO_KAKO() : HAKO_BASE("HAKO_KAKO") {
    cranks_.setEnabled(false);
    disks_.clips().setEnabled(false);
    // Not the whole box: the tap that opens the view must not wind a crank as well.
    latchTaps(*gimic1MC, pointLatch_);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    disks_.reset();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto point = take(pointLatch_);
    const bool asked = take(clearShinseiFlg);
    disks_.play_loop();
    if (point) return dialPushCheck(*point);
    if (asked) judge(disks_.isRight(), "SE_KI_OPEN");
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || disks_.isTurning(); }

 private:
  void dialPushCheck(rt::Point point) {
    const auto number = cranks_.numberAt(point);
    if (!number || disks_.isTurning(*number)) return;
    rt::Clip& crank = cranks_[*number];
    Tutility::_playAllClips(crank);
    disks_.turn(*number, TURN_SECONDS, [&crank] { Tutility::_stopAllClips(crank); });
    // A sound each, so that one crank does not cut another short.
    playSE("SE_HAND_MOVE" + std::to_string(*number));
  }

  ClipRow cranks_{*gimic1MC, "_dialAnim#MC", 1, DIAL_MAX};
  TurningParts disks_{
      {*gimic1MC, "_disk#MC", 1, DIAL_MAX}, {.positions = 12, .unturned = 0}, DISK_START_ARR, DISK_ANS_ARR};
  std::optional<rt::Point> pointLatch_;
};

const rt::ClassRegistration<HAKO_KAKO> registration{"hako.HAKO_KAKO"};

}  // namespace
}  // namespace quonta
