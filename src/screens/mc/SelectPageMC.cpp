/*
 * Fills a page with its stages and runs the two effects that can follow: reveals of waiting stages
 * and the all-clear message. setPage must come first, as it sets the page number from which stages
 * are worked out and notes whether the message is due. After that the check methods start the
 * effects or report on them, and play_loop advances the reveals.
 */
#include "screens/mc/SelectPageMC.h"

#include <algorithm>
#include <utility>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "runtime/display/TextField.h"

namespace quonta {

using enum StageStat;

SelectPageMC::SelectPageMC(PointerHandler touchCallBack)
    : Clip("SelectPageMC"),
      main(Main::getInstance()),
      touchCallBackFunction_(std::move(touchCallBack)),
      messageMC_(child("_messageMC")) {
  for (int i = 0; i < Pro::ONE_PAGE_MAX; ++i) {
    pagePhotoArr_[i] = &child<PagePhotoMC>("_photo" + std::to_string(i + 1) + "MC");
  }
  messageMC_.visible = false;
  Tutility::toEnabled(messageMC_, false);
}

void SelectPageMC::setPage(int pageNo) {
  pageNo_ = pageNo;
  field("_noTxt").setText("- " + std::to_string(pageNo) + " -");
  for (int i = 0; i < Pro::ONE_PAGE_MAX; ++i) {
    PagePhotoMC& photo = *pagePhotoArr_[i];
    // With four photos to a page, the first photo of page 3 is stage 2 * 4 + 0 + 1 = 9.
    const int stageNo = stageNoOf(i);
    photo.visible = stageNo <= Pro::STAGE_MAX;
    if (!photo.visible) continue;

    photo.changeHako(stageNo);
    const StageStat stat = main.pro->getStageStatFlg(stageNo);
    // Stages that wait to be opened do get a listener here, since checkKaihoHako adds none when it
    // opens them.
    if (stat == STEP_MIKAIHO) continue;
    main.myClickManager->addEventListener(photo, touchCallBackFunction_);
    main.myClickManager->setKey(photo, stageNo);
    if (stageNo == Pro::STAGE_MAX && stat == STEP_CLEAR) prepareMessage();
  }
}

void SelectPageMC::prepareMessage() {
  if (main.pro->getAllClearEffectFlg()) {
    messageMC_.visible = true;
    messageMC_.gotoAndStop(messageMC_.totalFrames());
  } else {
    // Recorded at once, so the message plays a single time and later pages show its last frame.
    main.pro->setAllClearEffectFlg();
    allClearEffectStartFlg_ = true;
  }
}

void SelectPageMC::play_loop() {
  for (auto* photo : pagePhotoArr_) photo->play_loop();
}

bool SelectPageMC::checkKaihoHako() {
  bool started = false;
  for (int i = 0; i < Pro::ONE_PAGE_MAX; ++i) {
    const int stageNo = stageNoOf(i);
    if (stageNo > Pro::STAGE_MAX || main.pro->getStageStatFlg(stageNo) != STEP_KAIHO_TAIKI) continue;
    pagePhotoArr_[i]->startDissolve();
    // With the state moved on, a second call does not start the same reveal again.
    main.pro->changeStageStat(stageNo, STEP_TAIKI);
    started = true;
  }
  return started;
}

bool SelectPageMC::checkIsKaiho() const {
  return std::ranges::any_of(pagePhotoArr_, &PagePhotoMC::getIsDissolve);
}

bool SelectPageMC::checkClearEffect() {
  // Reading the flag also lowers it, so the message starts once for each time it was raised.
  if (!std::exchange(allClearEffectStartFlg_, false)) return false;
  messageMC_.visible = true;
  messageMC_.gotoAndPlay(2);
  return true;
}

}  // namespace quonta
