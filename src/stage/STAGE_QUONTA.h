#pragma once

#include "stage/STAGE_BASE.h"

namespace quonta {

/// The last stage's view, where the shop's door takes the box's place. Item 1 dropped on it opens it, and a
/// pause later the view raises `clearDentatuFlg`. After the ending talk it plays the closing effect.
class STAGE_QUONTA final : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  void _start() override;
  void play_loop() override;
  bool hitTestMC(const SwipeItemMC& item) override;
  /// The backdrop that the door opens on; once it is open, the pose that the closing effect fades in.
  void drawComingArtAhead() override;
  void startLastStageEffect(std::function<void()> callback) override;
  /// Nobody leaves, so no bell rings.
  void kyakuExit() override {}

 private:
  enum class Step { STEP_END, STEP_FADE_ANIM, STEP_FADE_DELAY, STEP_LAST_EFFECT, STEP_LAST_EFFECT_DELAY };

  void tickDoorFade();
  void tickDoorPause();
  void tickLastFade();
  void tickLastPause();

  /// The open doorway. No step change touches it: once the door is open, it stays open.
  rt::Clip& haikei2MC = child("_haikei2MC");
  rt::Clip& doorHitAreaMC = child("_doorHitAreaMC");
  Step step_ = Step::STEP_END;
};

}  // namespace quonta
