#pragma once

#include <array>

#include "frame/IFScene.h"
#include "screens/mc/BookFlipManager.h"
#include "screens/mc/SelectPageMC.h"

namespace quonta {

class ReviewPop;

/// The stage select: a book of photographs, turned with the arrows or a quick swipe. A page with newly
/// unlocked stages reveals them, and the last page writes the all-clear message, before input counts again.
class SelectScene : public Scene {
 public:
  static constexpr int PAGE_MAX = (Pro::STAGE_MAX + Pro::ONE_PAGE_MAX - 1) / Pro::ONE_PAGE_MAX;

  SelectScene();

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _taiki() override;

  const BookFlipManager& book() const { return bookMC_; }

 private:
  enum class Step { STEP_END, STEP_TAIKI, STEP_KAIHO, STEP_CLEAR };
  enum class Turn { NONE, BACK, NEXT };
  /// What the pointer did since the last frame.
  struct Input {
    Turn arrow = Turn::NONE;
    int touchedStageNo = 0;
    bool released = false;
  };

  void buildBook();
  void layOutDots();
  void listen();
  SelectPageMC& currentPage() const { return *selectPageArr_.at(bookMC_.getPageNo() - 1); }

  bool startPageEffect();
  void runPageEffect();
  void openReviewPop();
  void act(const Input& input);
  Turn swipe() const;
  void turn(Turn direction);
  void enterStage(int stageNo);
  void buttonVisibleCheck();
  void warmNearbyPages();

  Main& main;
  rt::Clip &leftBtn_, &rightBtn_;
  BookFlipManager& bookMC_;
  std::array<SelectPageMC*, PAGE_MAX> selectPageArr_{};
  std::array<rt::Clip*, PAGE_MAX> selectPageDotArr_{};
  /// Made at most once a visit.
  ReviewPop* reviewPop_ = nullptr;

  Step sceneStat_ = Step::STEP_TAIKI;
  /// The page whose neighbours were last drawn ahead.
  int warmPageNo_ = 0;
  Input input_;
  rt::Point touchDownPoint_, touchUpPoint_;
  double touchTime_ = 0;
};

}  // namespace quonta
