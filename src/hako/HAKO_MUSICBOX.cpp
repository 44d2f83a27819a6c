#include <numeric>

#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int BUTTON_MAX = 5;
/// The picture at each position; slot 0 is unused.
using Order = std::array<int, BUTTON_MAX + 1>;
// The pictures, in the order in which they start.
constexpr int BLUE_BIRD = 1, RABBIT = 2, YELLOW_BIRD = 3, BEAR = 4, ELEPHANT = 5;

// The disc's notes from the clef on: the nearer the hub, the bigger the singer. The twins share the top
// note, so they may change places.
constexpr Order BUTTON_ANS_ARR{0, BEAR, BLUE_BIRD, ELEPHANT, RABBIT, YELLOW_BIRD};
constexpr Order BUTTON_ANS2_ARR{0, BEAR, YELLOW_BIRD, ELEPHANT, RABBIT, BLUE_BIRD};

/// A toy piano with a choir of five tiles; two taps swap two of them.
class HAKO_MUSICBOX : public HAKO_BASE {
 public:
  HAKO_MUSICBOX() : HAKO_BASE("HAKO_MUSICBOX") { latchTaps(zones_, buttonLatch_); }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    std::iota(pictures_.begin(), pictures_.end(), 0);
    selected_.reset();
    showButtons();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const bool asked = take(clearShinseiFlg);
    if (const auto position = take(buttonLatch_)) return push(*position);
    if (asked && judge(isAnswer(), "SE_KI_OPEN")) hakoCloseMC->gotoAndStop(2);
  }

 private:
  void push(int position) {
    if (const auto other = take(selected_)) {
      std::swap(picture(*other), picture(position));
    } else {
      selected_ = position;
    }
    showButtons();
    playSE("SE_TAP");
  }

  void showButtons() {
    for (int position = 1; position <= BUTTON_MAX; ++position) {
      on_[position].gotoAndStop(picture(position));
      off_[position].gotoAndStop(picture(position));
      on_[position].visible = selected_ == position;
      off_[position].visible = selected_ != position;
    }
  }

  int& picture(int position) { return pictures_.at(static_cast<std::size_t>(position)); }
  bool isAnswer() const { return pictures_ == BUTTON_ANS_ARR || pictures_ == BUTTON_ANS2_ARR; }

  ClipRow on_{*gimic1MC, "_buttonOn#MC", 1, BUTTON_MAX};
  ClipRow off_{*gimic1MC, "_buttonOff#MC", 1, BUTTON_MAX};
  ClipRow zones_{*gimic1MC, "_buttonHitArea#MC", 1, BUTTON_MAX};
  Order pictures_{};
  std::optional<int> selected_, buttonLatch_;
};

const rt::ClassRegistration<HAKO_MUSICBOX> registration{"hako.HAKO_MUSICBOX"};

}  // namespace
}  // namespace quonta
