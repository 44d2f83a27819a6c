/*
 * Adds two timed sequences to the base view: the door opening after the key is dropped, and the
 * closing effect after the ending talk. Each is a cross-fade followed by a pause, moved on by
 * `play_loop` through `step_`. While one runs, pointer input is dropped; in `STEP_END` the base
 * view gets its ticks back.
 */
#include "stage/STAGE_QUONTA.h"

#include <utility>

#include "data/SoundMaster.h"
#include "frame/Main.h"
#include "screens/mc/SwipeItemMC.h"

namespace quonta {
namespace {

using stage::Layer;

constexpr int LATCHKEY_ITEM = 1;

}  // namespace

void STAGE_QUONTA::_start() {
  STAGE_BASE::_start();
  // Not a `Layer`, so `chengeStep` never hides it and it has to be hidden here.
  haikei2MC.visible = false;
  doorHitAreaMC.visible = false;
}

bool STAGE_QUONTA::hitTestMC(const SwipeItemMC& item) {
  // Returning false leaves the item unused.
  if (item.getItemNo() != LATCHKEY_ITEM || !item.isOver(doorHitAreaMC)) return false;

  step_ = Step::STEP_FADE_ANIM;
  beginFadeIn(Layer::k1S2_1);
  haikei2MC.visible = true;
  haikei2MC.alpha = 0;
  child(stage::bubbleName(1)).visible = false;
  main.soundMaster->playSE("SE_SUZU_DOOR");
  drawComingArtAhead();
  return true;
}

void STAGE_QUONTA::drawComingArtAhead() {
  haikei2MC.drawArtAhead();
  if (haikei2MC.visible) layer(Layer::k1S2_2).drawArtAhead();
}

void STAGE_QUONTA::startLastStageEffect(std::function<void()> callback) {
  STAGE_BASE::startLastStageEffect(std::move(callback));
  step_ = Step::STEP_LAST_EFFECT;
  // The door's pause has left the shared count at its limit, so without this the closing pause
  // would end at its first tick.
  restartPause();
  beginFadeIn(Layer::k1S2_2);
}

void STAGE_QUONTA::play_loop() {
  if (step_ != Step::STEP_END) dropInput();
  switch (step_) {
    case Step::STEP_END: return STAGE_BASE::play_loop();
    case Step::STEP_FADE_ANIM: return tickDoorFade();
    case Step::STEP_FADE_DELAY: return tickDoorPause();
    case Step::STEP_LAST_EFFECT: return tickLastFade();
    case Step::STEP_LAST_EFFECT_DELAY: return tickLastPause();
  }
}

void STAGE_QUONTA::tickDoorFade() {
  // Nothing restores the cat's opacity, so he stays gone although the ending talk shows his layer.
  layer(Layer::cOsuwari).alpha -= FADE_STEP;
  layer(Layer::k1S1).alpha -= FADE_STEP;
  haikei2MC.alpha += FADE_STEP;
  layer(Layer::k1S2_1).alpha += FADE_STEP;
  if (layer(Layer::k1S2_1).alpha >= 1) step_ = Step::STEP_FADE_DELAY;
}

void STAGE_QUONTA::tickDoorPause() {
  if (!pauseIsOver()) return;
  step_ = Step::STEP_END;
  // Raised only after the pause, so the open door can be seen before the owner reacts.
  clearDentatuFlg = ClearSignal::RAISED;
}

void STAGE_QUONTA::tickLastFade() {
  rt::Clip& standing = layer(Layer::k1S2_1);
  rt::Clip& kneeling = layer(Layer::k1S2_2);
  standing.alpha -= FADE_STEP;
  kneeling.alpha += FADE_STEP;
  if (kneeling.alpha < 1) return;

  standing.alpha = 1;
  standing.visible = false;
  step_ = Step::STEP_LAST_EFFECT_DELAY;
}

void STAGE_QUONTA::tickLastPause() {
  if (!pauseIsOver()) return;
  step_ = Step::STEP_END;
  // Emptied before the call, so the callback runs once and may itself start or remove things
  // without destroying the function that is running.
  if (const auto callback = std::exchange(lastStageEffectCallBackFunction, nullptr)) callback();
}

}  // namespace quonta
