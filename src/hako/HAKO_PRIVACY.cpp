/*
 * Five pins shuttle between their own starts and a shared far end, one step per tap, and an answer
 * request compares their positions with the solution. Taps and requests are latched, then consumed
 * in play_loop, which acts on neither until hitTestMC has accepted the key. Nothing here clears
 * keyIsIn_ again, so restartStep puts the pins back but leaves the key in.
 */
#include <algorithm>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int PIN_MAX = 5, MOVE_MAX = 6;
constexpr double STANDARD_Y = 20, CELL_SIZE = 20;
constexpr int KEY_ITEM = 2;

constexpr std::array<int, PIN_MAX> PIN_START_ARR{2, 3, 1, 1, 2};
// The key's teeth are 3, 1, 5, 2 and 4 steps high, and a pin and its tooth must make seven.
constexpr std::array<int, PIN_MAX> PIN_ANS_ARR{4, 6, 2, 5, 3};

// A start equal to MOVE_MAX would make step() turn back to 1 and run past the end, and an answer
// below the start could never be reached.
constexpr bool isWithinTravel(int start, int answer) {
  return start >= 1 && start < MOVE_MAX && answer >= start && answer <= MOVE_MAX;
}
static_assert(std::ranges::equal(PIN_START_ARR, PIN_ANS_ARR, isWithinTravel));

/// Runs from its start to `MOVE_MAX` and back, showing each end once.
struct Pin {
  int start = 1, position = 1, direction = 1;

  // Direction is settled before the move: from start 3 the positions run 3, 4, 5, 6, 5, 4, 3, 4.
  void step() {
    if (position == MOVE_MAX) direction = -1;
    if (position == start) direction = 1;
    position += direction;
  }
};

/// A diary case whose five pins move once the copied key is in the keyhole.
class HAKO_PRIVACY : public HAKO_BASE {
 public:
  HAKO_PRIVACY() : HAKO_BASE("HAKO_PRIVACY") {
    Tutility::toEnabled(quonanaHitAreaMC_, false);
    latchTaps(pinClips_, pinLatch_);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    std::ranges::transform(PIN_START_ARR, pins_.begin(), [](int start) { return Pin{start, start}; });
    placePins();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    // Both latches are emptied before the key check, so a tap made without the key is dropped
    // instead of moving a pin later.
    const auto number = take(pinLatch_);
    const bool asked = take(clearShinseiFlg);
    if (!keyIsIn_) return;
    if (number) {
      pin(*number).step();
      playSE("SE_KATI");
      placePins();
    }
    if (asked) judge(std::ranges::equal(pins_, PIN_ANS_ARR, {}, &Pin::position), "SE_KINZOKU_OPEN");
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (keyIsIn_ || hakoStat == View::CLOSED) return false;
    if (item.getItemNo() != KEY_ITEM || !item.isOver(quonanaHitAreaMC_)) return false;
    keyIsIn_ = true;
    quonanaMC_.visible = false;
    show({ansOkBtn, resetBtn}, true);
    hakoCloseMC->gotoAndStop(2);
    playSE("SE_KATI");
    return true;
  }

 private:
  void onHako1() override {
    HAKO_BASE::onHako1();
    show({ansOkBtn, resetBtn}, keyIsIn_);
  }

  Pin& pin(int number) { return pins_.at(static_cast<std::size_t>(number - 1)); }

  void placePins() {
    for (int number = 1; number <= PIN_MAX; ++number) {
      rt::Clip& clip = pinClips_[number];
      // Position 1 stands at y 20 and position 6 at 120.
      clip.setPosition({clip.position().x, STANDARD_Y + (pin(number).position - 1) * CELL_SIZE});
    }
  }

  rt::Clip& quonanaMC_ = gimic1MC->child("_quonanaMC");
  rt::Clip& quonanaHitAreaMC_ = gimic1MC->child("_quonanaHitAreaMC");
  ClipRow pinClips_{*gimic1MC, "_pin#MC", 1, PIN_MAX};
  std::array<Pin, PIN_MAX> pins_;
  std::optional<int> pinLatch_;
  bool keyIsIn_ = false;
};

const rt::ClassRegistration<HAKO_PRIVACY> registration{"hako.HAKO_PRIVACY"};

}  // namespace
}  // namespace quonta
