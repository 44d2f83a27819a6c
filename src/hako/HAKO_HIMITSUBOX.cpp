#include <algorithm>
#include <string>
#include <vector>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int TATE_MAX = 4, YOKO_MAX = 4;
// A cell's code is also its frame. 1 to 5 are the box's own pieces.
constexpr int LOOSE = 6, EMPTY = 7;
constexpr int LOOSE_ITEM = 1;
using Layout = std::array<int, TATE_MAX * YOKO_MAX>;

// clang-format off
// The gap starts where the sample seems to want the loose piece.
constexpr Layout PIECES_START_ARR{1, 2,     3, 1,
                                  5, 4,     4, 2,
                                  3, EMPTY, 4, 5,
                                  1, 2,     2, 1};
// The sample on the lid, turned half round so that the maker's seal stands upright.
constexpr Layout PIECES_ANSER_ARR{1, 2, 2,     1,
                                  3, 4, LOOSE, 5,
                                  3, 4, 4,     5,
                                  1, 2, 2,     1};
// clang-format on

/// A marquetry box: two taps swap two pieces of its lid, and one piece has come loose.
class HAKO_HIMITSUBOX : public HAKO_BASE {
 public:
  HAKO_HIMITSUBOX() : HAKO_BASE("HAKO_HIMITSUBOX") {
    Tutility::toEnabled(selectWakuMC_, false);
    // The whole box opens the view; the art's zone only carries the mark that says so.
    onTap(*hakoCloseMC, [this] { onHako1(); });
    onTap(*gimic1MC, [this](const rt::PointerEvent& event) { onGimic(event.stage); });
    for (int row = 1; row <= TATE_MAX; ++row) {
      const ClipRow cells{*gimic1MC, "_piecesMC_" + std::to_string(row) + "_#", 1, YOKO_MAX};
      for (rt::Clip& cell : cells) cells_.push_back(&cell);
    }
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    if (std::ranges::count(pieces_, LOOSE) > 0) itemGetFlg = LOOSE_ITEM;
    pieces_ = PIECES_START_ARR;
    changePieces();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    if (take(clearShinseiFlg)) judge(pieces_ == PIECES_ANSER_ARR, "SE_KI_OPEN");
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat != View::GIMIC_1 || item.getItemNo() != LOOSE_ITEM) return false;
    const auto cell = cellAt(item.position());
    if (!cell || pieces_[*cell] != EMPTY) return false;
    put(*cell, LOOSE);
    return true;
  }

 private:
  void onGimic(rt::Point point) {
    const auto cell = cellAt(point);
    if (!cell || isSolved()) return;
    if (selected_) {
      put(*cell, std::exchange(pieces_[*selected_], pieces_[*cell]));
    } else if (pieces_[*cell] == LOOSE) {
      put(*cell, EMPTY);
      itemGetFlg = LOOSE_ITEM;
    } else if (pieces_[*cell] != EMPTY) {
      selected_ = cell;
      selectWakuMC_.setPosition(cells_[*cell]->position());
      selectWakuMC_.visible = true;
    }
  }

  std::optional<std::size_t> cellAt(rt::Point point) const {
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
      if (cells_[cell]->hitTestPoint(point)) return cell;
    }
    return std::nullopt;
  }

  void put(std::size_t cell, int code) {
    pieces_[cell] = code;
    playSE("SE_KI_TAP");
    changePieces();
  }

  /// Shows the layout. Any change ends the selection.
  void changePieces() {
    selected_.reset();
    selectWakuMC_.visible = false;
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) cells_[cell]->gotoAndStop(pieces_[cell]);
  }

  rt::Clip& selectWakuMC_ = gimic1MC->child("_selectWakuMC");
  std::vector<rt::Clip*> cells_;
  Layout pieces_ = PIECES_START_ARR;
  std::optional<std::size_t> selected_;
};

const rt::ClassRegistration<HAKO_HIMITSUBOX> registration{"hako.HAKO_HIMITSUBOX"};

}  // namespace
}  // namespace quonta
