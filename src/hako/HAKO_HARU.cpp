#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

// The first line of the haiku on the slip is blank: one knock for each of its syllables.
constexpr int HAKO_TAP_MAX = 5;

constexpr int PAPER = 1;
constexpr int KEY = 2;

/// The box that holds spring. Its back gives a slip of paper and, when knocked awake, the key to its front.
class HAKO_HARU : public HAKO_BASE {
 public:
  HAKO_HARU() : HAKO_BASE("HAKO_HARU", {.answer = false, .reset = false}) {
    latchTaps(hakoHitAreaMC_, buttonFlg_);
    keyHitAreaMC_.visible = false;
  }

  void hierarchyReset() override {
    HAKO_BASE::hierarchyReset();
    leaveBack();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    if (take(buttonFlg_) && !isPaused()) onHakoUra();
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat != View::CLOSED || item.getItemNo() != KEY || !item.isOver(keyHitAreaMC_)) return false;
    gimicClear("SE_KI_OPEN");
    show({gimic1HitAreaMC}, false);
    return true;
  }

 private:
  /// The states of the back, numbered as the frames of its view.
  enum class Back { HAKO_STEP_PAPER = 1, HAKO_STEP_NO_PAPER, HAKO_STEP_KEY, HAKO_STEP_NO_KEY };

  void onHako1() override {
    HAKO_BASE::onHako1();
    hakoHitAreaMC_.visible = true;
  }

  void onClose() override {
    HAKO_BASE::onClose();
    leaveBack();
  }

  /// The knocks must all come in one look at the back.
  void leaveBack() {
    hakoHitAreaMC_.visible = buttonFlg_ = false;
    hakoTapCnt_ = 0;
  }

  void onHakoUra() {
    switch (hakoUraStat_) {
      case Back::HAKO_STEP_PAPER: return give(PAPER, Back::HAKO_STEP_NO_PAPER);
      case Back::HAKO_STEP_NO_PAPER: return knock();
      case Back::HAKO_STEP_KEY: return give(KEY, Back::HAKO_STEP_NO_KEY);
      case Back::HAKO_STEP_NO_KEY: return playSE("SE_KI_TAP");
    }
  }

  void give(int item, Back next) {
    itemGetFlg = item;
    showBack(next);
  }

  void knock() {
    playSE("SE_KI_TAP");
    if (++hakoTapCnt_ < HAKO_TAP_MAX) return;
    show({closeBtn, hakoPopChudanBtn}, false);
    pause(main.fps, [this] {
      showBack(Back::HAKO_STEP_KEY);
      playSE("SE_KI_OPEN");
      show({hakoPopChudanBtn}, true);
      // A second finger may have left the view with the last knock.
      show({closeBtn}, hakoStat != View::CLOSED);
    });
  }

  void showBack(Back back) {
    hakoUraStat_ = back;
    gimic1MC->gotoAndStop(static_cast<int>(back));
  }

  rt::Clip& hakoHitAreaMC_ = child("_hakoHitAreaMC");
  rt::Clip& keyHitAreaMC_ = child("_keyHitAreaMC");
  Back hakoUraStat_ = Back::HAKO_STEP_PAPER;
  int hakoTapCnt_ = 0;
  bool buttonFlg_ = false;
};

const rt::ClassRegistration<HAKO_HARU> registration{"hako.HAKO_HARU"};

}  // namespace
}  // namespace quonta
