/*
 * Traces a beam through a grid of mirrors and counts the box as solved when the beam ends at its
 * goal. Each tapped mirror is a panel with two states; after every change checkPanelLine() draws
 * the beam again, while isAnswer() traces it afresh from the same states.
 */
#include <string>

#include "frame/Tutility.h"
#include "hako/MirrorBeam.h"
#include "hako/PanelBox.h"
#include "runtime/display/Shape.h"

namespace quonta {
namespace {

using namespace mirror;

/// Where index 0 to 5 of either axis lies in the line container; cells are 100 wide.
constexpr std::array PANEL_POS{-250.0, -150.0, -50.0, 50.0, 150.0, 250.0};
constexpr double LINE_THICKNESS = 10;
constexpr rt::Rgb LINE_COLOR = 0xD0FF3C;

std::string mirrorName(Cell cell) {
  return "_mirror" + std::to_string(cell.column) + "_" + std::to_string(cell.row) + "MC";
}

/// A magician's pyramid whose lid opens when the spotlight, turned by its mirrors, falls on the star.
class HAKO_MISS : public PanelBox {
 public:
  HAKO_MISS()
      : PanelBox("HAKO_MISS", {.tapSound = "SE_SUMAHO_BAIBU", .clearSound = "SE_MAHO", .solvedFrame = 2}) {
    Tutility::toEnabled(gimic1MC->child("_goalMC"), false);
    for (const Cell cell : MIRROR_CELLS) {
      rt::Clip& mirror = gimic1MC->child(mirrorName(cell));
      mirror.mouseChildren = false;
      if (cell == FIXED_MIRROR) {
        Tutility::toEnabled(mirror, false);
        fixed_ = &mirror;
        continue;
      }
      addPanel(mirror, {FALLING, RISING, FALLING, turnMirror});
      // Numbers start at 1 and skip the fixed mirror without a gap, so cells_[0] belongs to panel
      // 1; grid() relies on this.
      const int number = static_cast<int>(cells_.size()) + 1;
      cells_.push_back(cell);
      onTap(mirror, [this, number] { panelLatch = number; });
    }
    lineShape_ = &gimic1MC->child("_lineContainerMC").add<rt::Shape>();
  }

  void restartStep(bool hierarchy) override {
    PanelBox::restartStep(hierarchy);
    checkPanelLine();
  }

 private:
  static void turnMirror(rt::Clip& mirror, int state) { mirror.rotation = state == RISING ? 90 : 0; }

  void onPanel(int number) override {
    advance(number);
    checkPanelLine();
  }

  bool isAnswer() const override { return traceBeam(grid()).atGoal; }

  Grid grid() const {
    Grid grid{};
    // The fixed mirror has no panel state, so its value is written here by hand.
    grid.at(FIXED_MIRROR.column).at(FIXED_MIRROR.row) = FALLING;
    for (std::size_t i = 0; i < cells_.size(); ++i)
      grid.at(cells_[i].column).at(cells_[i].row) = state(static_cast<int>(i) + 1);
    return grid;
  }

  void checkPanelLine() {
    turnMirror(*fixed_, FALLING);
    rt::Outline line;
    for (const Cell point : traceBeam(grid()).points) {
      // Grid indices become container coordinates: column 1, row 2 lies at (-150, -50).
      const rt::Point at{PANEL_POS.at(point.column), PANEL_POS.at(point.row)};
      line.empty() ? line.moveTo(at) : line.lineTo(at);
    }
    lineShape_->clear();
    lineShape_->stroke(line, LINE_THICKNESS, LINE_COLOR);
  }

  std::vector<Cell> cells_;
  // Set in the constructor when the loop meets FIXED_MIRROR, which MIRROR_CELLS must therefore
  // contain; checkPanelLine() uses the pointer without a test.
  rt::Clip* fixed_ = nullptr;
  rt::Shape* lineShape_ = nullptr;
};

const rt::ClassRegistration<HAKO_MISS> registration{"hako.HAKO_MISS"};

}  // namespace
}  // namespace quonta
