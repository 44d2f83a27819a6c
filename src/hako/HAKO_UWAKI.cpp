#include <array>
#include <memory>

#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"
#include "runtime/display/Shape.h"

namespace quonta {
namespace {

/// The dots are numbered 1 to 9 in rows of three, left to right and top to bottom.
constexpr int BUTTON_MAX = 9;
/// Patterns, and also drawing layers: the path, its start dot and a spare one.
constexpr int GRAP_MAX = 3;

/// A trace: the dots in the order they joined, then zeros. Entry 0 is unused.
using Trace = std::array<int, BUTTON_MAX + 1>;

// Each pattern is one day of receipts, the shops on the map visited in the order of their times:
// Monday café 7:40, bakery 8:05, greengrocer 12:30, umbrellas 18:10, fishmonger 18:45; Wednesday
// greengrocer, florist, café, fishmonger, chemist; Friday toyshop, greengrocer, florist, bakery,
// bookshop, fishmonger. No stroke between two of them crosses a dot that is not yet taken.
constexpr Trace ANS1_ARR{0, 4, 1, 5, 9, 6, 0, 0, 0, 0};
constexpr Trace ANS2_ARR{0, 5, 2, 4, 6, 8, 0, 0, 0, 0};
constexpr Trace ANS3_ARR{0, 7, 5, 2, 1, 3, 6, 0, 0, 0};
constexpr std::array<const Trace*, GRAP_MAX + 1> ANS_TABLE{nullptr, &ANS1_ARR, &ANS2_ARR, &ANS3_ARR};
constexpr std::array TOUCH_FIRST_POINT{0, ANS1_ARR[1], ANS2_ARR[1], ANS3_ARR[1]};

/// Pairs of dots in a straight line, and the dot between them.
constexpr std::array<std::array<int, 3>, 8> TOBASI_ARR{
    {{1, 3, 2}, {1, 7, 4}, {1, 9, 5}, {3, 7, 5}, {3, 9, 6}, {7, 9, 8}, {4, 6, 5}, {2, 8, 5}}};

constexpr double LINE_THICKNESS = 10;
constexpr rt::Rgb LINE_COLOR = 0x8BFF40, LINE_BAD_COLOR = 0xFF4500;
constexpr double START_DOT_RADIUS = 13, START_DOT_OUTLINE = 5;

constexpr int tobasiCheck(int from, int to) {
  for (const auto& [one, other, middle] : TOBASI_ARR) {
    if ((one == from && other == to) || (one == to && other == from)) return middle;
  }
  return 0;
}

/// A phone whose lock wants three patterns, one after another, on its nine dots.
class HAKO_UWAKI : public HAKO_BASE {
 public:
  HAKO_UWAKI() : HAKO_BASE("HAKO_UWAKI") {
    BUTTON_ARR.setEnabled(false);
    prompts_.setEnabled(false);
    ANS_DOT_ARR.setEnabled(false);
    MyClickManager& clicks = *main.myClickManager;
    clicks.addEventListenerDownUp(
        *gimic1MC, [this](const rt::PointerEvent& event) { onDown(event); }, [this] { onUp(); });
    clicks.addEventListenerMove(*gimic1MC, [this](const rt::PointerEvent& event) { onMove(event); });
    clicks.addEventListenerOut(*gimic1MC, [this] { onUp(); });
    for (auto& layer : SHAPE_ARR) {
      layer = std::make_shared<rt::Shape>();
      gimic1MC->addChild(layer);
    }
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    patternStep_ = 1;
    clearCheckFlg_ = false;
    touchAreaNo_ = 0;
    graphicsReset();
    Tutility::toEnabled(*gimic1MC, true);
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const bool asked = take(clearShinseiFlg);
    switch (take(buttonFlg_)) {
      case Touch::PRESS:
        graphicsReset();
        touchAreaNo_ = checkHit(pushPos_);
        break;
      case Touch::RELEASE:
        touchAreaNo_ = 0;
        stockLineDrawing(LINE_COLOR);
        lineAnsCheck();
        break;
      case Touch::DRAG:
        if (touchAreaNo_ == 0) break;
        checkHit(moveCheckPos_);
        stockLineDrawing(LINE_COLOR);
        break;
      case Touch::NONE: break;
    }
    if (!asked) return;
    if (!clearCheckFlg_) return setYure();
    hakoCloseMC->gotoAndStop(2);
    // The lock's own chime has already sounded.
    gimicClear();
  }

 private:
  enum class Touch { NONE, PRESS, RELEASE, DRAG };

  void onDown(const rt::PointerEvent& event) {
    if (hakoStat == View::CLOSED) return;
    buttonFlg_ = Touch::PRESS;
    pushPos_ = event.stage;
    movePos_ = gimic1MC->globalToLocal(event.stage);
  }

  void onUp() {
    if (hakoStat != View::CLOSED) buttonFlg_ = Touch::RELEASE;
  }

  void onMove(const rt::PointerEvent& event) {
    if (hakoStat == View::CLOSED) return;
    buttonFlg_ = Touch::DRAG;
    moveCheckPos_ = event.stage;
    movePos_ = gimic1MC->globalToLocal(event.stage);
  }

  void graphicsReset() {
    passNum_ = 0;
    BUTTON_STAT_ARR.fill(false);
    ANS_ARR.fill(0);
    POINT_ARR.fill({});
    for (const auto& layer : SHAPE_ARR) layer->clear();
    for (int k = 1; k <= GRAP_MAX; ++k) {
      ANS_DOT_ARR[k].visible = k < patternStep_ || clearCheckFlg_;
      prompts_[k].visible = k == patternStep_;
    }
  }

  /// The first dot under the point that the trace lacks joins it, with the dot it leapt over, if any.
  int checkHit(rt::Point stagePoint) {
    for (int n = 1; n <= BUTTON_MAX; ++n) {
      if (BUTTON_STAT_ARR[n] || !BUTTON_ARR[n].hitTestPoint(stagePoint)) continue;
      if (passNum_ == 0 && n != TOUCH_FIRST_POINT[patternStep_]) return 0;
      if (passNum_ > 0) {
        const int middle = tobasiCheck(ANS_ARR[passNum_], n);
        if (middle != 0 && !BUTTON_STAT_ARR[middle]) join(middle);
      }
      join(n);
      playSE("SE_SUMAHO_BAIBU");
      return n;
    }
    return 0;
  }

  void join(int dot) {
    ++passNum_;
    POINT_ARR[passNum_] = BUTTON_ARR[dot].position();
    BUTTON_STAT_ARR[dot] = true;
    ANS_ARR[passNum_] = dot;
  }

  void stockLineDrawing(rt::Rgb color) {
    if (passNum_ == 0) return;
    rt::Shape &path = *SHAPE_ARR[0], &start = *SHAPE_ARR[1];
    path.clear();
    start.clear();
    const rt::Outline dot = rt::Outline::ellipse(POINT_ARR[1], START_DOT_RADIUS, START_DOT_RADIUS);
    start.fill(dot, color);
    start.stroke(dot, START_DOT_OUTLINE, color);
    rt::Outline line;
    line.moveTo(POINT_ARR[1]);
    for (int i = 2; i <= passNum_; ++i) line.lineTo(POINT_ARR[i]);
    if (touchAreaNo_ != 0) line.lineTo(movePos_);
    path.stroke(line, LINE_THICKNESS, color);
  }

  void lineAnsCheck() {
    clearCheckFlg_ = false;
    if (passNum_ == 0) return;
    if (ANS_ARR != *ANS_TABLE[patternStep_]) {
      setYure();
      playSE("SE_SUMAHO_CHANCEL");
      for (const auto& layer : SHAPE_ARR) layer->clear();
      stockLineDrawing(LINE_BAD_COLOR);
      return;
    }
    prompts_[patternStep_].visible = false;
    if (++patternStep_ > GRAP_MAX) {
      clearCheckFlg_ = clearShinseiFlg = true;
      Tutility::toEnabled(*gimic1MC, false);
      patternStep_ = GRAP_MAX;
    }
    playSE("SE_LIGHT_UP");
    graphicsReset();
  }

  // Numbered from 1, like the dots.
  ClipRow BUTTON_ARR{*gimic1MC, "_dotHitArea#MC", 1, BUTTON_MAX};
  ClipRow prompts_{*gimic1MC, "_pattern#MC", 1, GRAP_MAX};
  ClipRow ANS_DOT_ARR{*gimic1MC, "_ansDot#MC", 1, GRAP_MAX};
  std::array<std::shared_ptr<rt::Shape>, GRAP_MAX> SHAPE_ARR;

  std::array<bool, BUTTON_MAX + 1> BUTTON_STAT_ARR{};
  Trace ANS_ARR{};
  std::array<rt::Point, BUTTON_MAX + 1> POINT_ARR{};
  int patternStep_ = 1, passNum_ = 0, touchAreaNo_ = 0;
  bool clearCheckFlg_ = false;

  Touch buttonFlg_ = Touch::NONE;
  rt::Point pushPos_, moveCheckPos_, movePos_;
};

const rt::ClassRegistration<HAKO_UWAKI> registration{"hako.HAKO_UWAKI"};

}  // namespace
}  // namespace quonta
