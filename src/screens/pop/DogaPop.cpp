/*
 * Turns the two buttons of the video offer into calls to the functions given to popOpen. The video
 * button asks for a reward and passes on the outcome, or shows noAdPop_ if the request is refused.
 * Both buttons first ask takesInput.
 */
#include "screens/pop/DogaPop.h"

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "runtime/clip/Library.h"
#include "screens/pop/Reward.h"

namespace quonta {
namespace {

const rt::ClassRegistration<DogaPop> registration{"DogaPop"};

}  // namespace

DogaPop::DogaPop() : BasePop("DogaPop"), noAdPop_(child<NoAdPop>("_noAdPop")) {
  auto& adBtn = dialogMC.child("_adBtn");
  showRewardWording(adBtn);
  showRewardWording(dialogMC.child("_setumeiMC"));
  main.buttonManager->addEventListenerDownUp(
      adBtn, [this] { onAd(); }, PRESS_SCALE);
  main.buttonManager->addEventListenerDownUp(
      dialogMC.child("_closeBtn"), [this] { onClose(); }, PRESS_SCALE);
}

void DogaPop::popOpen(DogaFunction dogaCallBack, CloseFunction closeFunction) {
  openCommon();
  dogaCallBackFunction_ = std::move(dogaCallBack);
  closeFunction_ = std::move(closeFunction);
  // Without this reset, an offer skipped once would ignore its buttons when opened again.
  skipped_ = false;
  noAdPop_.hide();
}

void DogaPop::onAd() {
  if (!takesInput()) return;
  // The answer may come after the pop-up is gone, so the callback holds it weakly and then does
  // nothing.
  const bool granted = requestReward([self = rt::Weak(*this)](bool watched) {
    if (self) self->dogaCallBackFunction_(watched);
  });
  if (!granted) noAdPop_.popOpen(0, 0);
}

void DogaPop::onClose() {
  if (!takesInput()) return;
  // The offer stays open under the result sheet, which takes some frames to cover it.
  skipped_ = true;
  closeFunction_("scenario_doga");
}

}  // namespace quonta
