#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int PASSWORD_MAX = 8;
constexpr int LEVER = 1;

// The frieze on the urn: on the left, four things with an arrow towards what they will become; on the right,
// four with an arrow back to what they once were. Tile k must show frame ANS_PANEL_ARR[k - 1]. No tile starts
// on its answer, so neither lever stands up until the player has turned its tiles.
//   left:  tadpole -> frog, acorn -> oak, bud -> flower, crescent -> full moon
//   right: butterfly <- caterpillar, hen <- chick, rain <- cloud, bread <- wheat
constexpr std::array<int, PASSWORD_MAX> ANS_PANEL_ARR{3, 2, 4, 3, 4, 2, 3, 4};

/// A clay urn with a lever on each handle. Each lever stands up while the four tiles on its side of the urn
/// show the right pictures. The left lever is missing, and that side cannot be reached without it. Here the
/// answer button belongs to the closed urn, where the levers can be seen.
class HAKO_KIBO : public HAKO_BASE {
 public:
  HAKO_KIBO() : HAKO_BASE("HAKO_KIBO") {
    Tutility::toEnabled(leftStickMC_, false);
    Tutility::toEnabled(rightStickMC_, false);
    for (int number = 1; number <= PASSWORD_MAX; ++number) {
      rt::Clip& tile = this->tile(number);
      tile.mouseChildren = false;
      onTap(tile, [this, number] { buttonFlg_ = number; });
    }
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    show({ansOkBtn}, false);
    buttonFlg_.reset();
    leftTiles_.gotoAndStop(1);
    rightTiles_.gotoAndStop(1);
    checkPanel();
  }

  void hierarchyReset() override {
    HAKO_BASE::hierarchyReset();
    showLeverPlace();
  }

  void hakoPopOpenAnimEnd() override { show({ansOkBtn}, !isSolved()); }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const bool asked = take(clearShinseiFlg);
    const auto tapped = take(buttonFlg_);
    if (isSolved()) return;
    if (tapped) turn(tile(*tapped));
    if (!asked || !judge(clearCheckFlg_, "SE_MAHO")) return;
    hakoCloseMC->gotoAndStop(2);
    show({gimic1HitAreaMC, gimic2HitAreaMC}, false);
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat != View::CLOSED || isLeftFlg_ || item.getItemNo() != LEVER || !item.isOver(leftStickMC_))
      return false;
    isLeftFlg_ = true;
    showLeverPlace();
    playSE("SE_KATI");
    return true;
  }

 private:
  void onHako1() override {
    if (!isLeftFlg_) return;
    HAKO_BASE::onHako1();
    show({ansOkBtn}, false);
  }

  void onHako2() override {
    HAKO_BASE::onHako2();
    show({resetBtn}, true);
  }

  void onClose() override {
    HAKO_BASE::onClose();
    showLeverPlace();
    show({ansOkBtn}, true);
  }

  /// Without the left lever, its side of the urn stays out of reach.
  void showLeverPlace() {
    show({gimic1HitAreaMC}, isLeftFlg_);
    leftStickMC_.visible = isLeftFlg_;
  }

  /// Tiles 1 to 4 are the left side's, 5 to 8 the right side's, each from the top.
  rt::Clip& tile(int number) const { return number <= 4 ? leftTiles_[number] : rightTiles_[number - 4]; }

  void turn(rt::Clip& tile) {
    tile.gotoAndStop(tile.currentFrame() < tile.totalFrames() ? tile.currentFrame() + 1 : 1);
    playSE("SE_LIGHT_UP");
    checkPanel();
  }

  static bool showsAnswer(const ClipRow& tiles, std::size_t first) {
    for (int number = 1; number <= 4; ++number) {
      if (tiles[number].currentFrame() != ANS_PANEL_ARR.at(first + static_cast<std::size_t>(number - 1)))
        return false;
    }
    return true;
  }

  void checkPanel() {
    const bool left = showsAnswer(leftTiles_, 0), right = showsAnswer(rightTiles_, 4);
    leftStickMC_.gotoAndStop(left ? 2 : 1);
    rightStickMC_.gotoAndStop(right ? 2 : 1);
    clearCheckFlg_ = left && right;
  }

  rt::Clip& leftStickMC_ = child("_leftStickMC");
  rt::Clip& rightStickMC_ = child("_rightStickMC");
  const ClipRow leftTiles_{*gimic1MC, "_panel#MC", 1, 4};
  const ClipRow rightTiles_{*gimic2MC, "_panel#MC", 1, 4};
  std::optional<int> buttonFlg_;
  bool isLeftFlg_ = false;
  bool clearCheckFlg_ = false;
};

const rt::ClassRegistration<HAKO_KIBO> registration{"hako.HAKO_KIBO"};

}  // namespace
}  // namespace quonta
