/*
 * Runs a box with two puzzles in a row: ring positions on a lid, then a board of tokens turned by
 * circles. A tap changes the stored position or board at once and notes which piece has to move;
 * play_loop() then plays the turn frame by frame, as gimicStat_ directs. When a turn ends,
 * changeCheckElement() redraws the board and stores in clearCheckFlg_ whether the current puzzle
 * is solved. A request for judgement reads that flag and either starts the next phase or calls
 * setYure().
 */
#include <array>
#include <string>

#include "frame/MyUtil.h"
#include "frame/Tutility.h"
#include "frame/Utility.h"
#include "hako/HAKO_BASE.h"
#include "hako/ImpCircles.h"

namespace quonta {
namespace {

using namespace impCircles;

constexpr int HUTA_MAX = 2;
constexpr int POSITIONS = 8;
/// Where each ring starts, and where the crack across the lid runs whole.
constexpr std::array HUTA_START_ARR{4, 7};
// Ring 1 gets from 4 to 1 in five taps (5, 6, 7, 8, 1), ring 2 from 7 in two.
constexpr std::array HUTA_ANS_ARR{1, 1};
constexpr int BLANK_FRAME = 5;
constexpr double GLOW_STEP = 0.05;

/// An obsidian reliquary. Two rings on its lid must line up a crack; under the lid, four interlocking circles
/// must bring each imp to the slot between its two emblems.
class HAKO_MAO : public HAKO_BASE {
 public:
  HAKO_MAO() : HAKO_BASE("HAKO_MAO") {
    hutaAnimMC_.visible = false;
    Tutility::toEnabled(hutaAnimMC_, false);
    Tutility::_stopAllClips(hutaAnimMC_);
    for (int ring = 1; ring <= HUTA_MAX; ++ring) {
      rt::Clip& zone = hutaMC_.child("_soto" + std::to_string(ring) + "HitAreaMC");
      zone.alpha = 0;
      zone.mouseChildren = false;
      onTap(zone, [this, ring] { onHuta(ring); });
      Tutility::toEnabled(rings_[ring], false);
    }
    for (rt::Clip& circle : circles_) circle.mouseChildren = false;
    onTap(quonMC_, [this](const rt::PointerEvent& event) { onElement(event.stage); });
    statReset();
  }

  void restartStep(bool hierarchy) override {
    // A restart while the lid opens is ignored altogether, base part included, so the animation
    // can reach its last frame, where watchHutaAnim() hands over to the circles.
    if (gimicStat_ == Step::CIRCLE_OPEN) return;
    const bool lidPhase = gimicStat_ == Step::CIRCLE || gimicStat_ == Step::CIRCLE_MOVE;
    // A turn under way is dropped and its phase returns to its resting step; a lid already removed
    // stays off.
    if (lidPhase || gimicStat_ == Step::ELEMENT || gimicStat_ == Step::ELEMENT_MOVE) {
      hutaMC_.visible = lidPhase;
      hutaMoveFlg_ = elementRotationFlg_ = 0;
      gimicStat_ = lidPhase ? Step::CIRCLE : Step::ELEMENT;
      Tutility::toEnabled(hutaMC_, lidPhase);
      Tutility::toEnabled(quonMC_, !lidPhase);
    }
    HAKO_BASE::restartStep(hierarchy);
    hutaAnimMC_.visible = false;
    siziruMC_.visible = false;
    statReset();
    changeCheckElement();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    // The request is taken whatever the step, so one made during a turn is dropped and does not
    // wait for its end.
    const bool asked = take(clearShinseiFlg);
    switch (gimicStat_) {
      case Step::END: break;
      case Step::CIRCLE:
        if (hutaMoveFlg_) gimicStat_ = Step::CIRCLE_MOVE;
        if (asked) openHuta();
        break;
      case Step::CIRCLE_MOVE: turnRing(); break;
      case Step::CIRCLE_OPEN: watchHutaAnim(); break;
      case Step::ELEMENT:
        if (elementRotationFlg_) gimicStat_ = Step::ELEMENT_MOVE;
        if (asked) startMaho();
        break;
      case Step::ELEMENT_MOVE: turnCircle(); break;
      case Step::MAHO: glow(); break;
    }
  }

  bool isBusy() const override {
    const bool idle = gimicStat_ == Step::CIRCLE || gimicStat_ == Step::ELEMENT || gimicStat_ == Step::END;
    return HAKO_BASE::isBusy() || !idle;
  }

 private:
  enum class Step { END, CIRCLE, CIRCLE_MOVE, CIRCLE_OPEN, ELEMENT, ELEMENT_MOVE, MAHO };

  int& ringPosition(int ring) { return HUTA_STAT_ARR[static_cast<std::size_t>(ring - 1)]; }
  // Position 1 lies at 0 degrees and each further one adds 45, so 4 gives 135.
  static double rotationOf(int position) { return (position - 1) * 360.0 / POSITIONS; }

  void statReset() {
    for (int ring = 1; ring <= HUTA_MAX; ++ring) {
      ringPosition(ring) = HUTA_START_ARR[static_cast<std::size_t>(ring - 1)];
      rings_[ring].rotation = rotationOf(ringPosition(ring));
    }
    board_ = ELEMENT_START_ARR;
  }

  // The lid

  void onHuta(int ring) {
    // The step changes only in the next play_loop(), so without the test of hutaMoveFlg_ a second
    // tap before it would advance the position again.
    if (hutaMoveFlg_ || gimicStat_ != Step::CIRCLE) return;
    playSE("SE_MOVE");
    hutaRotationCnt_ = 0;
    hutaMoveFlg_ = ring;
    ringPosition(ring) = ringPosition(ring) % POSITIONS + 1;
  }

  void turnRing() {
    rt::Clip& ring = rings_[hutaMoveFlg_];
    ring.rotation += 360.0 / POSITIONS / moveMentFrame();
    if (++hutaRotationCnt_ < moveMentFrame()) return;
    // Setting the exact angle removes rounding left by the small steps and brings a ring that went
    // from 8 to 1 back to 0 instead of 360.
    ring.rotation = rotationOf(ringPosition(hutaMoveFlg_));
    gimicStat_ = Step::CIRCLE;
    hutaMoveFlg_ = hutaRotationCnt_ = 0;
    changeCheckElement();
  }

  void openHuta() {
    if (!clearCheckFlg_) return setYure();
    gimicStat_ = Step::CIRCLE_OPEN;
    // Both puzzles share this flag. Left set, it would let a request made before the first circle
    // turn pass startMaho().
    clearCheckFlg_ = false;
    hutaMC_.visible = false;
    Tutility::toEnabled(hutaMC_, false);
    hutaAnimMC_.visible = true;
    Tutility::_playAllClips(hutaAnimMC_);
    show({hakoCloseMC, ansOkBtn, resetBtn, closeBtn, hakoPopChudanBtn}, false);
    playSE("SE_MOVE");
  }

  void watchHutaAnim() {
    if (hutaAnimMC_.currentFrame() < hutaAnimMC_.totalFrames()) return;
    hutaAnimMC_.visible = false;
    Tutility::_stopAllClips(hutaAnimMC_);
    gimicStat_ = Step::ELEMENT;
    Tutility::toEnabled(quonMC_, true);
    // What comes back depends on whether the player left the view while the lid opened.
    const bool inView = hakoStat == View::GIMIC_1;
    show({hakoCloseMC}, !inView);
    show({ansOkBtn, resetBtn, closeBtn}, inView);
    show({hakoPopChudanBtn}, true);
  }

  // The circles

  void onElement(rt::Point point) {
    if (elementRotationFlg_ || gimicStat_ != Step::ELEMENT) return;
    int nearest = 0;
    double best = 100000;
    for (int circle = 1; circle <= ELEMENT_MAX; ++circle) {
      const double distance = Utility::_absXY(point, MyUtil::getGlobalPoint(circles_[circle]));
      if (distance < best) best = distance, nearest = circle;
    }
    if (!nearest) return;
    playSE("SE_MOVE");
    // The board holds the result at once, while the pictures keep the old layout and are turned by
    // 90 degrees in turnCircle().
    turn(board_, nearest);
    // The shared tokens turn with this circle; its partners' pictures of them hide until the redraw.
    for (const SharedPosition& shared : SHARED_ARR) {
      // Both orders are tried, since the turned circle may be either partner. Its own picture may
      // be hidden until now, because changeCheckElement() shows a token only at its first slot.
      for (const auto& [mine, theirs] :
           {std::pair{shared.lower, shared.higher}, {shared.higher, shared.lower}}) {
        if (mine.circle != nearest) continue;
        element(mine).visible = true;
        element(theirs).visible = false;
      }
    }
    elementRotationFlg_ = nearest;
    elementRotationCnt_ = 0;
  }

  void turnCircle() {
    circles_[elementRotationFlg_].rotation += 90.0 / moveMentFrame();
    if (++elementRotationCnt_ < moveMentFrame()) return;
    elementRotationFlg_ = elementRotationCnt_ = 0;
    gimicStat_ = Step::ELEMENT;
    changeCheckElement();
  }

  void startMaho() {
    if (!clearCheckFlg_) return setYure();
    gimicStat_ = Step::MAHO;
    clearEffectFlg_ = 1;
    siziruMC_.alpha = 0;
    siziruMC_.visible = true;
    show({ansOkBtn, closeBtn, resetBtn, hakoPopChudanBtn}, false);
    hakoCloseMC->gotoAndStop(2);
    playSE("SE_MAHO");
  }

  void glow() {
    // Stage 1 fades siziruMC_ in over about 20 frames; stage 2 holds it for main.fps frames, about
    // a second.
    if (clearEffectFlg_ == 1) {
      siziruMC_.alpha += GLOW_STEP;
      if (siziruMC_.alpha >= 1) clearEffectFlg_ = 2, siziruCnt_ = 0;
      return;
    }
    if (++siziruCnt_ < main.fps) return;
    gimicStat_ = Step::END;
    gimicClear("SE_KI_OPEN");
  }

  rt::Clip& element(Slot slot) const {
    return circles_[slot.circle].child("_element" + std::to_string(slot.slot) + "MC");
  }

  /// Draws each token once, at its first slot, and tests the lid in its phase and the tokens after it.
  void changeCheckElement() {
    const bool lidPhase = gimicStat_ == Step::CIRCLE;
    // The step decides which puzzle is tested, so callers must set it before the call.
    clearCheckFlg_ = lidPhase ? HUTA_STAT_ARR == HUTA_ANS_ARR : isAnswer(board_);
    std::array<bool, ELEMENT_MC_MAX + 1> drawn{};
    for (int circle = 1; circle <= ELEMENT_MAX; ++circle) {
      // The redrawn pictures already stand in their turned places, so keeping the angle would show
      // the turn twice.
      circles_[circle].rotation = 0;
      for (int slot = 1; slot <= ELEMENT_MAX; ++slot) {
        const int token = at(board_, {circle, slot});
        rt::Clip& picture = element({circle, slot});
        picture.visible = !std::exchange(drawn[static_cast<std::size_t>(token)], true);
        // Hidden pictures get their frame too, since onElement() may reveal them without a redraw.
        picture.gotoAndStop(token <= ELEMENT_MAX ? token : BLANK_FRAME);
      }
    }
  }

  int moveMentFrame() const { return main.fps / 2; }

  // Members are initialised in declaration order, so hutaMC_ and quonMC_ must stay above the clips
  // and rows found through them.
  rt::Clip& hutaMC_ = gimic1MC->child("_hutaMC");
  rt::Clip& hutaAnimMC_ = gimic1MC->child("_hutaAnimMC");
  rt::Clip& quonMC_ = gimic1MC->child("_quonMC");
  rt::Clip& siziruMC_ = quonMC_.child("_siziruMC");
  ClipRow rings_{hutaMC_, "_soto#MC", 1, HUTA_MAX};
  ClipRow circles_{quonMC_, "_quonHitArea#MC", 1, ELEMENT_MAX};
  std::array<int, HUTA_MAX> HUTA_STAT_ARR{};
  Board board_ = ELEMENT_START_ARR;
  Step gimicStat_ = Step::CIRCLE;
  int hutaMoveFlg_ = 0, hutaRotationCnt_ = 0;
  int elementRotationFlg_ = 0, elementRotationCnt_ = 0;
  int clearEffectFlg_ = 0, siziruCnt_ = 0;
  bool clearCheckFlg_ = false;
};

const rt::ClassRegistration<HAKO_MAO> registration{"hako.HAKO_MAO"};

}  // namespace
}  // namespace quonta
