/*
 * Turns arrow taps into tilts of a two-ball maze and judges whether both balls rest on their
 * goals. A tap only latches a direction; play_loop hands it to moveCheckBalls, which sets the new
 * cells at once and starts the moves. rollOn then steps the moves on each tick until both have
 * ended, and changeCheckBalls brings clips and clear flag into line with the cells.
 */
#include "frame/ButtonManager.h"
#include "frame/MyMove.h"
#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"
#include "hako/MoonMaze.h"
#include "screens/pop/BasePop.h"

namespace quonta {
namespace {

using namespace moonMaze;

constexpr double ONE_CELL_MOVEMENT = 66;
// The order must match the direction constants counted up from UP, because the constructor numbers
// the arrows by position.
constexpr const char* ARROW_NAMES[]{"_yazirusiUpMC", "_yazirusiDownMC", "_yazirusiLeftMC",
                                    "_yazirusiRightMC"};

/// The view's point at the middle of a cell; the maze is centred on the view's origin.
rt::Point placeOf(Cell cell) {
  // Cells count from 1: x = 1 gives -165, x = 4 gives 3 * 66 - 165 = 33.
  return {(cell.x - 1) * ONE_CELL_MOVEMENT - 165, (cell.y - 1) * ONE_CELL_MOVEMENT - 165};
}

/// A cedar tray with a maze under its glass. Four arrows tilt it, and both balls roll at once.
class HAKO_KIBAKO : public HAKO_BASE {
 public:
  HAKO_KIBAKO() : HAKO_BASE("HAKO_KIBAKO") {
    Tutility::toEnabled(yellowBallMC_, false);
    Tutility::toEnabled(whiteBallMC_, false);
    int direction = UP;
    for (const char* name : ARROW_NAMES) {
      main.buttonManager->addEventListenerDownUp(
          gimic1MC->child(name), [this, direction] { buttonPushFlg_ = direction; }, BasePop::PRESS_SCALE);
      ++direction;
    }
    changeCheckBalls();
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    yellowBallPoint_ = YELLOW_FIRST;
    whiteBallPoint_ = WHITE_FIRST;
    // Both moves stop before the clips are put back, so that neither goes on pulling its ball
    // towards the old target.
    yellowBallMove_.moveAllStop();
    whiteBallMove_.moveAllStop();
    changeCheckBalls();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    // Both latches are emptied even during a roll, so input made then is dropped, not queued.
    const bool asked = take(clearShinseiFlg);
    const int arrow = take(buttonPushFlg_);
    if (animStat_ == Step::MOVE) return rollOn();
    // Judged on where the balls rested before a tilt of the same tick.
    const bool right = clearCheckFlg_;
    if (arrow) moveCheckBalls(arrow);
    if (asked && judge(right, "SE_KI_OPEN")) hakoCloseMC->gotoAndStop(2);
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || animStat_ == Step::MOVE; }

 private:
  enum class Step { TAIKI, MOVE };

  void moveCheckBalls(int direction) {
    // The qualifier is needed: the member of the same name would hide the maze's function.
    std::tie(yellowBallPoint_, whiteBallPoint_) =
        moonMaze::moveCheckBalls(yellowBallPoint_, whiteBallPoint_, direction);
    for (auto [ball, move, cell] : {std::tuple{&yellowBallMC_, &yellowBallMove_, yellowBallPoint_},
                                    std::tuple{&whiteBallMC_, &whiteBallMove_, whiteBallPoint_}}) {
      const rt::Point target = placeOf(cell);
      move->moveSetGravity(*ball, target.x, target.y, "SE_WOOD_HIT");
    }
    animStat_ = Step::MOVE;
  }

  void rollOn() {
    yellowBallMove_.play_loop();
    whiteBallMove_.play_loop();
    // The ball that arrives first waits for the other.
    if (yellowBallMove_.isMoving() || whiteBallMove_.isMoving()) return;
    changeCheckBalls();
    animStat_ = Step::TAIKI;
  }

  void changeCheckBalls() {
    yellowBallMC_.setPosition(placeOf(yellowBallPoint_));
    whiteBallMC_.setPosition(placeOf(whiteBallPoint_));
    // Refreshed only at rest, so passing over a goal does not count.
    clearCheckFlg_ = yellowBallPoint_ == YELLOW_GOAL && whiteBallPoint_ == WHITE_GOAL;
  }

  rt::Clip& yellowBallMC_ = gimic1MC->child("_yellowBallMC");
  rt::Clip& whiteBallMC_ = gimic1MC->child("_whiteBallMC");
  MyMove yellowBallMove_, whiteBallMove_;
  Cell yellowBallPoint_ = YELLOW_FIRST, whiteBallPoint_ = WHITE_FIRST;
  Step animStat_ = Step::TAIKI;
  int buttonPushFlg_ = 0;
  bool clearCheckFlg_ = false;
};

const rt::ClassRegistration<HAKO_KIBAKO> registration{"hako.HAKO_KIBAKO"};

}  // namespace
}  // namespace quonta
