/*
 * Replaces the base view's fade with a smoke clip, which `kyakuExit` starts and `tickLeaving`
 * watches.
 */
#include "stage/STAGE_NINJA.h"

#include "data/SoundMaster.h"
#include "frame/Main.h"
#include "frame/Tutility.h"

namespace quonta {

void STAGE_NINJA::_start() {
  STAGE_BASE::_start();
  smokeMC.visible = false;
  Tutility::_stopAllClips(smokeMC);
  Tutility::toEnabled(smokeMC, false);
}

void STAGE_NINJA::kyakuExit() {
  STAGE_BASE::kyakuExit();
  smokeMC.visible = true;
  Tutility::_playAllClips(smokeMC);
  main.soundMaster->playSE("SE_DORON");
}

bool STAGE_NINJA::tickLeaving() {
  // May hold for several ticks; hiding the leavers again changes nothing.
  if (smokeMC.currentLabel() == "NINJA_ESCAPE") hideLeavers();
  return smokeMC.currentFrame() == smokeMC.totalFrames();
}

}  // namespace quonta
