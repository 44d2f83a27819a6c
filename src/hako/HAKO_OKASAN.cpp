#include <memory>
#include <string>

#include "frame/Tutility.h"
#include "hako/ChoreCard.h"
#include "hako/HAKO_BASE.h"
#include "runtime/display/Shape.h"

namespace quonta {
namespace {

using namespace choreCard;

constexpr rt::Rgb LINE_COLOR = 0xFFFF42;
constexpr double LINE_ALPHA = 0.25, LINE_THICKNESS = 10;

template <class T>
using Table = std::array<std::array<T, ONE_LINE_MAX>, ONE_LINE_MAX>;

/// A rice cooker turned chore bingo. The chores done long ago stay lit; four more may be lit, and four whole
/// lines open it.
class HAKO_OKASAN : public HAKO_BASE {
 public:
  HAKO_OKASAN() : HAKO_BASE("HAKO_OKASAN") {
    for (int row = 1; row <= ONE_LINE_MAX; ++row) {
      for (int column = 1; column <= ONE_LINE_MAX; ++column) {
        const std::string cell = std::to_string(row) + "_" + std::to_string(column) + "MC";
        rt::Clip* lamp = lampAt(PUSH_LAMP_ARR, row, column) = find("_lamp" + cell);
        rt::Clip* fixed = lampAt(NO_PUSH_LAMP_ARR, row, column) = find("_noLamp" + cell);
        // A fixed lamp shows its cell even where a tap would light the other.
        lampAt(ALL_LAMP_ARR, row, column) = fixed ? fixed : lamp;
        for (rt::Clip* clip : {lamp, fixed})
          if (clip) Tutility::toEnabled(*clip, false);
      }
    }
    underBingo_.setEnabled(false);
    underPush_.setEnabled(false);
    latchTaps(*gimic1MC, touchPanelPos_);
    lineContainerMC_.addChild(lineShape_);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    pushLampNum_ = 0;
    LAMP_STAT_ARR = START_LAMP_ARR;
    touchPanelPos_.reset();
    checkLampLine();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const bool asked = take(clearShinseiFlg);
    if (const auto point = take(touchPanelPos_)) touchLamp(*point);
    if (asked && judge(clearCheckFlg_, "SE_MAHO")) hakoCloseMC->gotoAndStop(2);
  }

 private:
  template <class T>
  static T& lampAt(Table<T>& table, int row, int column) {
    return table[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  bool& stat(int row, int column) {
    return LAMP_STAT_ARR[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }

  rt::Clip* find(const std::string& name) const { return dynamic_cast<rt::Clip*>(gimic1MC->find(name)); }

  void touchLamp(rt::Point point) {
    for (int row = 1; row <= ONE_LINE_MAX; ++row) {
      for (int column = 1; column <= ONE_LINE_MAX; ++column) {
        const rt::Clip* lamp = lampAt(PUSH_LAMP_ARR, row, column);
        // The bounds count also while the lamp is out.
        if (!lamp || !lamp->hitTestPoint(point)) continue;
        if (!stat(row, column) && pushLampNum_ == BINGO_MAX) {
          playSE("SE_SUMAHO_CHANCEL");
          return checkLampLine();
        }
        pushLampNum_ += stat(row, column) ? -1 : 1;
        stat(row, column) = !stat(row, column);
        playSE("SE_LIGHT_UP");
      }
    }
    checkLampLine();
  }

  void checkLampLine() {
    for (int row = 1; row <= ONE_LINE_MAX; ++row) {
      for (int column = 1; column <= ONE_LINE_MAX; ++column) {
        if (rt::Clip* lamp = lampAt(ALL_LAMP_ARR, row, column)) lamp->visible = stat(row, column);
      }
    }
    lineShape_->clear();
    int lines = 0;
    for (const Line& line : LINES) {
      if (!isComplete(LAMP_STAT_ARR, line)) continue;
      ++lines;
      const int last = ONE_LINE_MAX - 1;
      stroke({placeOf(line.row, line.column),
              placeOf(line.row + last * line.rowStep, line.column + last * line.columnStep)});
    }
    // The shown line marks are joined in order, from the first.
    std::vector<rt::Point> joined{underBingo_[1].position()};
    for (int n = 1; n <= BINGO_MAX; ++n) {
      underPush_[n].visible = pushLampNum_ >= n;
      underBingo_[n].visible = lines >= n;
      if (lines >= n) joined.push_back(underBingo_[n].position());
    }
    // Without a line nothing joins them; a stroke to itself would leave a dot where the first mark hides.
    if (lines > 0) stroke(joined);
    clearCheckFlg_ = lines >= BINGO_MAX;
  }

  rt::Point placeOf(int row, int column) { return lampAt(ALL_LAMP_ARR, row, column)->position(); }

  void stroke(const std::vector<rt::Point>& points) {
    rt::Outline outline;
    outline.moveTo(points.front());
    for (const rt::Point& point : points) outline.lineTo(point);
    lineShape_->stroke(std::move(outline), LINE_THICKNESS, LINE_COLOR, LINE_ALPHA);
  }

  Table<rt::Clip*> PUSH_LAMP_ARR{}, NO_PUSH_LAMP_ARR{}, ALL_LAMP_ARR{};
  Card LAMP_STAT_ARR = START_LAMP_ARR;
  // The names cross over: the "_underPush" marks count lines and the "_underBingo" marks count lamps.
  ClipRow underBingo_{*gimic1MC, "_underPush#MC", 1, BINGO_MAX};
  ClipRow underPush_{*gimic1MC, "_underBingo#MC", 1, BINGO_MAX};
  rt::Clip& lineContainerMC_ = gimic1MC->child("_lineContainerMC");
  std::shared_ptr<rt::Shape> lineShape_ = std::make_shared<rt::Shape>();
  std::optional<rt::Point> touchPanelPos_;
  int pushLampNum_ = 0;
  bool clearCheckFlg_ = false;
};

const rt::ClassRegistration<HAKO_OKASAN> registration{"hako.HAKO_OKASAN"};

}  // namespace
}  // namespace quonta
