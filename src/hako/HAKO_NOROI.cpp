#include <cmath>

#include "frame/Tutility.h"
#include "hako/CharmBoard.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

using namespace charm;

constexpr double CELL_SIZE = 60;
/// The top left corner of the cell in row 1, column 1.
constexpr double STANDARD_X = -210, STANDARD_Y = -150;
/// A slide takes this long for each cell it crosses.
constexpr double SECONDS_PER_CELL = 0.2;

rt::Point cellPosition(Cell cell) {
  return {STANDARD_X + CELL_SIZE * (cell.column - 1), STANDARD_Y + CELL_SIZE * (cell.row - 1)};
}

/// A doll's coffin sealed under seven wooden charms. Slid off the keyhole, they let the rusty key in.
class HAKO_NOROI : public HAKO_BASE {
 public:
  HAKO_NOROI() : HAKO_BASE("HAKO_NOROI", {.answer = false}) {
    pieces_.setEnabled(false);
    for (rt::Clip& piece : pieces_) piece.child("_hitAreaMC").visible = false;
    latchTaps(*gimic1MC, touchPos_);
    Tutility::toEnabled(keyHitAreaMC_, false);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    board_ = SHOKI_ARR;
    // A slide under way runs out its time, but its picture stands where the board now puts it.
    movementNo_ = 0;
    seiretuPiece();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto touch = take(touchPos_);
    if (isSolved()) return;
    if (slide_) return stepSlide();
    if (touch) touchCheck(*touch);
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || slide_.has_value(); }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (slide_ || !keyholeClear(board_) || item.getItemNo() != 1 || !item.isOver(keyHitAreaMC_)) return false;
    gimicClear("SE_KI_OPEN");
    hakoCloseMC->gotoAndStop(2);
    return true;
  }

 private:
  struct Slide {
    int frames, done = 0;
    rt::Point step;
  };

  /// The lowest numbered charm whose outline holds the point slides.
  void touchCheck(rt::Point point) {
    for (int piece = 1; piece <= PIECE_MAX; ++piece) {
      if (!pieces_[piece].child("_hitAreaMC").hitTestPoint(point, /*byShape=*/true)) continue;
      if (const int n = slideOf(board_, piece)) pieceMove(piece, n);
      return;
    }
  }

  void pieceMove(int piece, int n) {
    movePiece(board_, piece, n);
    const int frames = std::max(1, main.frames(std::abs(n) * SECONDS_PER_CELL));
    const double length = n * CELL_SIZE / frames;
    const bool vertical = PIECE_AXIS.at(piece) == Axis::VERTICAL;
    slide_ = Slide{frames, 0, vertical ? rt::Point{0, length} : rt::Point{length, 0}};
    movementNo_ = piece;
    playSE("SE_MOVE");
  }

  void stepSlide() {
    if (movementNo_ != 0) {
      rt::Clip& piece = pieces_[movementNo_];
      piece.setPosition({piece.x + slide_->step.x, piece.y + slide_->step.y});
    }
    if (++slide_->done < slide_->frames) return;
    slide_.reset();
    movementNo_ = 0;
    seiretuPiece();
  }

  void seiretuPiece() {
    for (int piece = 1; piece <= PIECE_MAX; ++piece)
      pieces_[piece].setPosition(cellPosition(anchorOf(board_, piece)));
  }

  ClipRow pieces_{*gimic1MC, "_piece#MC", 1, PIECE_MAX};
  rt::Clip& keyHitAreaMC_ = gimic1MC->child("_keyHitAreaMC");
  Board board_ = SHOKI_ARR;
  std::optional<Slide> slide_;
  int movementNo_ = 0;
  std::optional<rt::Point> touchPos_;
};

const rt::ClassRegistration<HAKO_NOROI> registration{"hako.HAKO_NOROI"};

}  // namespace
}  // namespace quonta
