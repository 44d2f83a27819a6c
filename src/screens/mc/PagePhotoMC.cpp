/*
 * Dresses a photo to match its stage's state and, during a reveal, fades the lock as the box gains
 * colour. changeHako sets box, lock, stamp, ground and caption together from the state in
 * main.pro. The reveal itself runs in stageHakoMC_, which also tells whether one is under way.
 */
#include "screens/mc/PagePhotoMC.h"

#include "data/Pro.h"
#include "frame/Main.h"
#include "runtime/clip/Library.h"
#include "runtime/display/TextField.h"

namespace quonta {
namespace {

constexpr int REVEAL_SECONDS = 1;

const rt::ClassRegistration<PagePhotoMC> registration{"PagePhotoMC"};

}  // namespace

PagePhotoMC::PagePhotoMC()
    : Clip("PagePhotoMC"), main(Main::getInstance()), stageHakoMC_(child<SelectHakoMC>("_stageHakoMC")) {
  mouseChildren = false;
}

void PagePhotoMC::changeHako(int stageNo) {
  const StageStat stat = main.pro->getStageStatFlg(stageNo);
  // Relies on the order of the StageStat values: at STEP_KAIHO_TAIKI a stage still looks grey and
  // locked, which is where its reveal starts.
  const bool revealed = stat > StageStat::STEP_KAIHO_TAIKI;
  if (revealed) {
    stageHakoMC_.changeHako(stageNo);
  } else {
    stageHakoMC_.changeGrayHako(stageNo);
  }
  showLock(revealed ? 0 : 1);
  child("_clearMarkMC").visible = stat == StageStat::STEP_CLEAR;
  auto& ground = child("_groundMC");
  // Frames count from 1 and repeat: with 4 frames, stage 6 gives 5 % 4 + 1 = 2.
  ground.gotoAndStop((stageNo - 1) % ground.totalFrames() + 1);
  showCaption(stageNo);
}

void PagePhotoMC::showCaption(int stageNo) {
  const int boxesLeft = stageNo == Pro::STAGE_MAX ? main.pro->getLastOpenNum() : 0;
  const bool secret = boxesLeft > 0;
  field("_noZyuTxt").setText(secret ? "?" : std::to_string(stageNo / 10));
  field("_noItiTxt").setText(secret ? "?" : std::to_string(stageNo % 10));
  field("_stageTitleTxt").setText(secret ? "???" : main._tables->getStageName(stageNo));
  child("_tagMC").visible = secret;
  if (secret) field("_tagMC._nokoriHakoNumTxt").setText("あと " + std::to_string(boxesLeft) + "箱");
}

/// The grey ground behind the box and the padlock before it.
void PagePhotoMC::showLock(double opacity) {
  for (const char* part : {"_lockedMC", "_padlockMC"}) {
    child(part).alpha = opacity;
    child(part).visible = opacity > 0;
  }
}

void PagePhotoMC::startDissolve() { stageHakoMC_.setMosaic(REVEAL_SECONDS); }

void PagePhotoMC::play_loop() {
  if (!getIsDissolve()) return;
  stageHakoMC_.play_loop();
  // The tick that ends the mosaic still gets here, with a progress of 1, and so hides the lock.
  showLock(1 - stageHakoMC_.getMosaicProgress());
}

}  // namespace quonta
