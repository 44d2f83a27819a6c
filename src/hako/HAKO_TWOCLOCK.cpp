#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

// His watch said 10:45 and hers 9:45; his ran twice as far ahead as hers behind, so they met at 10:05.
// From 0:00 that is four pulls of the gold weight and three of the silver, or 79 of the gold alone.
constexpr int ANS_SHORT_TIME = 10, ANS_LONG_TIME = 5;

constexpr int SILVER_KEY = 1, GOLD_KEY = 2;
constexpr int SILVER_ITEM = 1;
constexpr int GOLD_MINUTES = 35;
/// The silver weight takes an hour and this many minutes off.
constexpr int SILVER_MINUTES = 25;
/// A chain's pull begins with this many frames before the hands follow.
constexpr int CHAIN_LEAD_FRAMES = 6;
constexpr double MINUTE_DEGREES = 6, HOUR_DEGREES = 30, HOUR_DEGREES_PER_MINUTE = 0.5;

/// A cuckoo clock: its gold weight moves the hands on, its silver one back, once it hangs on its chain.
class HAKO_TWOCLOCK : public HAKO_BASE {
 public:
  HAKO_TWOCLOCK() : HAKO_BASE("HAKO_TWOCLOCK") {
    Tutility::_stopAllClips(leftChainMC_);
    Tutility::_stopAllClips(rightChainMC_);
    silverWeightMC_.visible = false;
    MyClickManager& clicks = *main.myClickManager;
    for (auto [zone, key] : {std::pair{&silverHitAreaMC_, SILVER_KEY}, {&goldHitAreaMC_, GOLD_KEY}}) {
      zone->mouseChildren = false;
      clicks.addEventListener(*zone, [this](const rt::PointerEvent& event) { onWeight(event); });
      clicks.setKey(*zone, key);
    }
    Tutility::toEnabled(hitArea1MC_, false);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    shortTime_ = longTime_ = 0;
    longHandMC_.rotation = shortHandMC_.rotation = 0;
    if (animStat_ != Step::STEP_END) animStat_ = Step::STEP_TAIKI;
    movementCnt_ = 0;
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const int weight = take(weightFlg_);
    const bool asked = take(clearShinseiFlg);
    switch (animStat_) {
      case Step::STEP_END: return;
      case Step::STEP_TAIKI: return idle(weight, asked);
      case Step::STEP_MOVE_RIGHT: return turnHands(rightChainMC_, 1);
      case Step::STEP_MOVE_LEFT: return turnHands(leftChainMC_, -1);
    }
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat != View::GIMIC_1) return false;
    if (item.getItemNo() != SILVER_ITEM || !item.isOver(hitArea1MC_)) return false;
    silverSetFlg_ = true;
    silverWeightMC_.visible = true;
    hakoCloseMC->gotoAndStop(2);
    playSE("SE_ITEM_GET");
    return true;
  }

  bool isBusy() const override {
    return HAKO_BASE::isBusy() || animStat_ == Step::STEP_MOVE_RIGHT || animStat_ == Step::STEP_MOVE_LEFT;
  }

 private:
  enum class Step { STEP_END, STEP_TAIKI, STEP_MOVE_RIGHT, STEP_MOVE_LEFT };

  void onWeight(const rt::PointerEvent& event) { weightFlg_ = main.myClickManager->getKey(event); }

  void idle(int weight, bool asked) {
    if (weight != 0) moveTime(weight);
    const bool right = shortTime_ == ANS_SHORT_TIME && longTime_ == ANS_LONG_TIME;
    if (!asked) return;
    if (!right) return setYure();
    hakoCloseMC->gotoAndStop(3);
    gimicClear("SE_HATO");
    animStat_ = Step::STEP_END;
  }

  void moveTime(int weight) {
    if (weight == GOLD_KEY) {
      longTime_ += GOLD_MINUTES;
      shortTime_ = (shortTime_ + longTime_ / 60) % 12;
      longTime_ %= 60;
      startMove(Step::STEP_MOVE_RIGHT, rightChainMC_, GOLD_MINUTES);
    } else if (weight == SILVER_KEY && silverSetFlg_) {
      shortTime_ -= 1;
      longTime_ -= SILVER_MINUTES;
      if (longTime_ < 0) {
        longTime_ += 60;
        shortTime_ -= 1;
      }
      if (shortTime_ < 0) shortTime_ += 12;
      startMove(Step::STEP_MOVE_LEFT, leftChainMC_, SILVER_MINUTES, 1);
    }
  }

  /// The minute hand turns only by the minutes past the hour; the hour hand by the whole time.
  void startMove(Step step, rt::Clip& chain, int minutes, int hours = 0) {
    animStat_ = step;
    movementCnt_ = 0;
    longMovement_ = minutes * MINUTE_DEGREES / main.fps;
    shortMovement_ = (hours * HOUR_DEGREES + minutes * HOUR_DEGREES_PER_MINUTE) / main.fps;
    playSE("SE_HAND_MOVE");
    Tutility::_playAllClips(chain);
  }

  // The hands wait until the chain's own pull is under way, and then turn for a second of counted frames.
  void turnHands(const rt::Clip& chain, int direction) {
    if (chain.currentFrame() > CHAIN_LEAD_FRAMES) {
      ++movementCnt_;
      longHandMC_.rotation += direction * longMovement_;
      shortHandMC_.rotation += direction * shortMovement_;
    }
    if (movementCnt_ < main.fps) return;
    animStat_ = Step::STEP_TAIKI;
    movementCnt_ = 0;
  }

  rt::Clip& hitArea1MC_ = child("_hitArea1MC");
  rt::Clip& longHandMC_ = gimic1MC->child("_longHandMC");
  rt::Clip& shortHandMC_ = gimic1MC->child("_shortHandMC");
  rt::Clip& leftChainMC_ = gimic1MC->child("_leftChainMC");
  rt::Clip& rightChainMC_ = gimic1MC->child("_rightChainMC");
  rt::Clip& silverWeightMC_ = leftChainMC_.child("_silverWeightMC");
  rt::Clip& silverHitAreaMC_ = gimic1MC->child("_silverHitAreaMC");
  rt::Clip& goldHitAreaMC_ = gimic1MC->child("_goldHitAreaMC");

  int shortTime_ = 0, longTime_ = 0;
  bool silverSetFlg_ = false;
  Step animStat_ = Step::STEP_TAIKI;
  int movementCnt_ = 0;
  double longMovement_ = 0, shortMovement_ = 0;
  int weightFlg_ = 0;
};

const rt::ClassRegistration<HAKO_TWOCLOCK> registration{"hako.HAKO_TWOCLOCK"};

}  // namespace
}  // namespace quonta
