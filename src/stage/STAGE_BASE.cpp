/*
 * Runs a stage view one tick at a time. Pointer handlers leave their event in `buttonFlg`; the
 * next `play_loop` takes it and turns a tap into a talk tag for the owner to read. `chengeStep`
 * swaps the visible layers by the sets in `spec_`. `kyakuExit` starts a small state machine that
 * fades the customer out and, in some views, pauses and then swaps the curled cat for the seated
 * one. `_start` must come first, since it registers the tap marks that the steps show and hide.
 */
#include "stage/STAGE_BASE.h"

#include <algorithm>
#include <utility>

#include "data/Pro.h"
#include "data/SoundMaster.h"
#include "data/Tables.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/Tutility.h"

namespace quonta {
namespace {

using stage::Layer;

// Shared by the bubble as a button and by the tap area around it, so that a press looks the same
// on either.
constexpr double PRESSED_BUBBLE_SCALE = 0.9;
constexpr double DARK_ENDING_LIGHTNESS = -0.42;
constexpr double PAUSE_SECONDS = 1.5;
// Twice FADE_STEP, so the cat changes in about ten ticks where a customer takes about twenty to
// fade.
constexpr double CAT_FADE_STEP = 0.1;

/// Empty for a step that the view does not have.
std::vector<Layer> layersOfStep(const stage::ViewSpec& spec, std::string_view step) {
  if (step == "scenario_1") return spec.opening.list();
  if (step == "nazotoki") return spec.puzzle.list();
  if (step == "scenario_2") return spec.ending.list();
  if (step == "scenario_3") return spec.epilogue.list();
  return {};
}

// The epilogue and unknown steps give an empty text, for which `layersOfStep` finds no layers, so
// drawing ahead then does nothing.
std::string_view stepAfter(std::string_view step) {
  if (step == "scenario_1") return "nazotoki";
  if (step == "nazotoki") return "scenario_2";
  if (step == "scenario_2") return "scenario_3";
  return "";
}

/// Leaves a faded layer ready for the next step that shows it.
void putAway(rt::Clip& layer) {
  layer.visible = false;
  // `chengeStep` sets only `visible`, so a layer left at opacity 0 would stay unseen when its step
  // comes round again.
  layer.alpha = 1;
}

}  // namespace

STAGE_BASE::STAGE_BASE(const stage::ViewSpec& spec, rt::Library& library)
    : Clip(library.definition(spec.clipName())), main(Main::getInstance()), spec_(spec) {
  // The stage number is read here once, so the stage must be selected before its view is built.
  const int stageNo = main.pro->getStageSelectNo();
  customer(1).talkMax = main._tables->getStageTalk1Num(stageNo);
  customer(2).talkMax = main._tables->getStageTalk2Num(stageNo);

  if (const auto leaving = spec.leavingCustomer()) {
    // The customer has to come first, because `tickLeaving` judges the end of the fade by the
    // front element.
    leavers_.push_back(*leaving);
    // Asks whether any step has the box, not whether the ending shows it. In AISAI the box is
    // already hidden by then, and fading it changes nothing on screen.
    if (spec.layers().contains(Layer::box)) leavers_.push_back(Layer::box);
  }
}

void STAGE_BASE::_start() {
  for (const Layer which : spec_.layers().list()) Tutility::toEnabled(layer(which), false);
  // A view with one customer leaves the second slot of `customers_` without marks.
  for (int number = 1; number <= spec_.traits.customers; ++number) addKyakuEvent(number);
}

// The handlers hold a bare `this`, so they have to go before the view does. Clearing the callback
// keeps an unfinished closing effect from calling back.
void STAGE_BASE::_remove() {
  main.myClickManager->removeEventListenerAll(*this);
  lastStageEffectCallBackFunction = nullptr;
  removeChildren();
}

void STAGE_BASE::play_loop() {
  // Taking and clearing the event together means that it is handled once at most. A tap made
  // during the exit is thrown away here instead of being answered afterwards. If several events
  // arrive between two ticks, the last one counts.
  const Input input = std::exchange(buttonFlg, {});
  if (kyakuExitFlg == Exit::RUNNING) {
    tickExit();
  } else if (input.touch != Touch::NONE) {
    kyakuFukidasiEventAnim(input);
  }
}

bool STAGE_BASE::hitTestMC(const SwipeItemMC&) { return false; }

void STAGE_BASE::startLastStageEffect(std::function<void()> callback) {
  lastStageEffectCallBackFunction = std::move(callback);
}

// Layers

void STAGE_BASE::chengeStep(std::string_view step) {
  // Comes before the test for an empty step, so "scenario_3" in NEKOKAN, which has no epilogue,
  // still clears the stage.
  allMCVisibleFalse();
  const std::vector<Layer> shown = layersOfStep(spec_, step);
  if (shown.empty()) return;

  for (const Layer which : shown) layer(which).visible = true;
  const bool puzzle = step == "nazotoki";
  showTapMarks(puzzle);
  // `talkSet` switches the view off after a question; coming back to "nazotoki" switches it on for
  // the next one.
  Tutility::toEnabled(*this, puzzle);
  // The next step's pictures, while the player reads this one's talk.
  nextStep_ = stepAfter(step);
  drawStepAhead(nextStep_);
}

void STAGE_BASE::drawStepAhead(std::string_view step) const {
  for (const Layer which : layersOfStep(spec_, step)) layer(which).drawArtAhead();
}

void STAGE_BASE::allMCVisibleFalse() {
  for (const Layer which : spec_.layers().list()) layer(which).visible = false;
  showTapMarks(false);
}

void STAGE_BASE::setEndBackBlack(int backFlg) {
  if (backFlg == 0) return;
  // No epilogue layer appears in another step, so the talks and the puzzle keep their brightness.
  for (const Layer which : spec_.epilogue.list()) darken(which);
}

void STAGE_BASE::darken(Layer which) { MyUtil::meidoChange(layer(which), DARK_ENDING_LIGHTNESS); }

void STAGE_BASE::beginFadeIn(Layer which) {
  layer(which).visible = true;
  layer(which).alpha = 0;
}

// Counts before it compares: if `main.frames` gives 45, the 45th call is the first to return true.
bool STAGE_BASE::pauseIsOver() { return ++kyakuExitCnt >= main.frames(PAUSE_SECONDS); }

// Talking to a customer

void STAGE_BASE::addKyakuEvent(int number) {
  // Each handler keeps its own copy of `touch` and `number`, as it runs long after this method has
  // returned.
  const auto latch = [this, number](Touch touch) { return [=, this] { buttonFlg = {touch, number}; }; };
  rt::Clip& hitArea = child(stage::hitAreaName(number));
  rt::Clip& bubble = child(stage::bubbleName(number));
  main.myClickManager->addEventListenerDown(hitArea, latch(Touch::DOWN));
  main.myClickManager->addEventListenerUP(hitArea, latch(Touch::UP));
  main.myClickManager->addEventListenerOut(hitArea, latch(Touch::OUT));
  main.buttonManager->addEventListenerDownUp(bubble, latch(Touch::BUBBLE), PRESSED_BUBBLE_SCALE);
  customer(number).hitArea = hitArea;
  customer(number).bubble = bubble;
}

void STAGE_BASE::kyakuFukidasiEventAnim(Input input) {
  if (input.touch == Touch::UP || input.touch == Touch::BUBBLE) talkSet(input.customer);
  // The bubble is a button, which sounds and springs back by itself.
  if (input.touch == Touch::BUBBLE) return;
  if (input.touch == Touch::UP) main.soundMaster->playSE("SE_TAP");
  // Sliding off the area restores the bubble just as a release does, but asks nothing.
  customer(input.customer).bubble->setScale(input.touch == Touch::DOWN ? PRESSED_BUBBLE_SCALE : 1);
}

void STAGE_BASE::talkSet(int number) {
  // Blocks further questions until the owner has read the tag and changed the step. With a
  // `talkMax` of 2, three questions in a row give talks 1, 2 and 2.
  Tutility::toEnabled(*this, false);
  showTapMarks(false);
  Customer& asked = customer(number);
  // The last talk repeats.
  asked.talkCount = std::min(asked.talkCount + 1, asked.talkMax);
  (number == 1 ? changeStep1Tag : changeStep2Tag) =
      Tables::TAG_TALK + std::to_string(number) + "_" + std::to_string(asked.talkCount);
}

void STAGE_BASE::showTapMarks(bool shown) {
  for (const Customer& each : customers_) {
    // `addKyakuEvent` sets both marks together, so testing one is enough.
    if (each.hitArea) each.hitArea->visible = each.bubble->visible = shown;
  }
}

// The customer's exit

void STAGE_BASE::kyakuExit() {
  if (!spec_.traits.silentExit) main.soundMaster->playSE("SE_SUZU_DOOR");
  // In a view that nobody leaves, the flag stays `IDLE` and there is no exit to wait for, though
  // the bell has rung.
  if (leavers_.empty()) return;
  kyakuExitFlg = Exit::RUNNING;
  kyakuExitStat = ExitPhase::LEAVING;
}

void STAGE_BASE::tickExit() {
  switch (kyakuExitStat) {
    case ExitPhase::LEAVING:
      if (tickLeaving()) finishLeaving();
      break;
    case ExitPhase::PAUSE:
      if (pauseIsOver()) beginCatFade();
      break;
    case ExitPhase::CAT: tickCatFade(); break;
  }
}

bool STAGE_BASE::tickLeaving() {
  for (const Layer which : leavers_) layer(which).alpha -= FADE_STEP;
  // The fade ends below 0, not at it, so it can take one tick more than the step size suggests.
  return layer(leavers_.front()).alpha < 0;
}

void STAGE_BASE::hideLeavers() {
  for (const Layer which : leavers_) putAway(layer(which));
}

void STAGE_BASE::finishLeaving() {
  hideLeavers();
  if (spec_.traits.catSitsUp) {
    kyakuExitStat = ExitPhase::PAUSE;
  } else {
    // Stays `FINISHED` until the owner resets it.
    kyakuExitFlg = Exit::FINISHED;
  }
}

void STAGE_BASE::beginCatFade() {
  beginFadeIn(Layer::cOsuwari);
  kyakuExitStat = ExitPhase::CAT;
}

void STAGE_BASE::tickCatFade() {
  rt::Clip& curled = layer(Layer::cMaru);
  rt::Clip& seated = layer(Layer::cOsuwari);
  curled.alpha -= CAT_FADE_STEP;
  seated.alpha += CAT_FADE_STEP;
  if (curled.alpha >= 0) return;

  putAway(curled);
  // The tick that takes the curled cat below 0 takes the seated one past 1, so its opacity is set
  // exactly.
  seated.alpha = 1;
  kyakuExitFlg = Exit::FINISHED;
}

}  // namespace quonta
