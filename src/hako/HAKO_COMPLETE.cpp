#include "hako/IslandMap.h"
#include "hako/PanelBox.h"

namespace quonta {
namespace {

using namespace island;

/// A globe that opens when every province of its island is coloured unlike its neighbours.
class HAKO_COMPLETE : public PanelBox {
 public:
  HAKO_COMPLETE() : PanelBox("HAKO_COMPLETE", {.tapSound = "SE_KI_TAP", .solvedFrame = 2}) {
    int number = 0;
    for (const int start : PIECES_START_ARR)
      addPanel(pieces_[++number], {0, PIECES_CHANGE_MAX, start, changePieces});
    pieces_.setEnabled(false);
    onTap(*gimic1MC, [this](const rt::PointerEvent& event) { onGimic(event.stage); });
  }

 private:
  static void changePieces(rt::Clip& piece, int colour) {
    piece.visible = colour > 0;
    if (colour > 0) piece.gotoAndStop(colour);
  }

  // The provinces that are coloured from the start have no zone.
  void onGimic(rt::Point point) {
    for (int number = 1; number <= PIECES_MAX; ++number) {
      const rt::DisplayObject* zone = pieces_[number].find("_hitAreaMC");
      if (zone && zone->hitTestPoint(point, true)) return tapPanel(number);
    }
  }

  bool isAnswer() const override {
    for (std::size_t i = 0; i < PIECES_CHACK_1.size(); ++i) {
      // Every province has a border, so this finds the blank ones too.
      const int one = state(PIECES_CHACK_1[i]), other = state(PIECES_CHACK_2[i]);
      if (one == 0 || other == 0 || one == other) return false;
    }
    return true;
  }

  ClipRow pieces_{*gimic1MC, "_panelMC#", 1, PIECES_MAX};
};

const rt::ClassRegistration<HAKO_COMPLETE> registration{"hako.HAKO_COMPLETE"};

}  // namespace
}  // namespace quonta
