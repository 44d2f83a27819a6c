/*
 * Shows the full-screen ad on request, or once enough frames pass without a touch. Each frame
 * `play_loop` rebinds the touch handlers if the switch was set, then counts, and at the limit
 * calls `_start_houchi`. Both ways of starting meet in `display`, which halts the other ads before
 * it shows this one. `_tap` and `_stop` close it, reset the count and report the end. `_ini` must
 * run before any showing, since it makes the slot.
 */
#include "ads/InterAdMC.h"

#include "ads/AdManager.h"
#include "ads/AdPage.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "runtime/Runtime.h"

namespace quonta {

BaseInterAdMC::BaseInterAdMC(Main& main, AdManager& manager, std::string_view libraryName)
    : Clip(libraryName), main_(main), adManager_(manager) {
  name = libraryName;
  visible = false;
}

void BaseInterAdMC::_ini(const std::string& url, rt::Clip& placeholder, rt::Clip& closeButton) {
  placeholder_ = &placeholder;
  closeButton_ = &closeButton;
  ad = std::make_unique<Ad>(main_, adManager_, url, AdManager::reload_sec,
                            static_cast<int>(placeholder.width()), static_cast<int>(placeholder.height()),
                            Ad::Type::ADHOUCHI);
  ad->_reload();
  ad->_set_position(placeholder);
  // Connected last: a frame may lead to `display`, which needs the slot and both clips.
  frames_ = rt::runtime().loop.enterFrame.connect([this] { play_loop(); });
}

void BaseInterAdMC::play_loop() {
  if (main_.chudanFlg) return;
  if (change_flg_) rebindTouches();
  const bool counting = adManager_.houchiOn && adManager_.houchiFPSCntMax > 0 && adManager_.sinsaCheck();
  if (!counting || dispFlg_ || adManager_._is_disp_jishaZengamen()) return;
  // With a limit of 600, the 600th counted frame tries to show the ad. A refused start leaves the
  // count where it is, so the next counted frame tries again.
  if (++adManager_.houchiFPSCntNow >= adManager_.houchiFPSCntMax && _start_houchi()) {
    adManager_.warapCallInterFunctionStart(false, InterKubun::IDLE);
  }
}

void BaseInterAdMC::rebindTouches() {
  change_flg_ = false;
  adManager_.houchiFPSCntNow = 0;
  // Removing first keeps a repeated switch-on from binding the handlers twice.
  main_.myClickManager->removeEventListener(main_);
  if (!adManager_.houchiOn) return;
  const auto touched = [this] { adManager_.houchiFPSCntNow = 0; };
  main_.myClickManager->addEventListenerMove(main_, touched);
  main_.myClickManager->addEventListenerDown(main_, touched);
}

bool BaseInterAdMC::_start() { return display(false); }

bool BaseInterAdMC::_start_houchi() {
  const bool wasShown = dispFlg_;
  if (!display(true)) return false;
  adManager_.houchiFPSCntNow = 0;
  if (!wasShown) main_.soundMaster->chudanBGM();
  return true;
}

bool BaseInterAdMC::display(bool idle) {
  if (!adManager_.sinsaCheck()) return false;
  houtiDisp_ = idle;
  if (!dispFlg_) ad->_reload_sec_over();
  adManager_._stop_jishaWall();
  adManager_._stop_jishaZengamen();
  adManager_._adChudanAll();
  if (dispFlg_) return true;

  dispFlg_ = visible = true;
  ad->_start(placeholder_);
  main_.raise(*this);
  // `_stop` leaves the handler bound, so each showing removes it before binding its own.
  main_.myClickManager->removeEventListener(*closeButton_);
  main_.myClickManager->addEventListener(*closeButton_, [this] { _tap(); });
  return true;
}

void BaseInterAdMC::_tap() {
  // Read before `_stop`, which clears the flag.
  if (houtiDisp_) main_.soundMaster->rePlayBGM();
  _stop();
  adManager_._adActiveAll();
}

void BaseInterAdMC::_stop() {
  // A second call must not report a second end.
  if (!dispFlg_) return;
  dispFlg_ = houtiDisp_ = visible = false;
  ad->_stop();
  adManager_.houchiFPSCntNow = 0;
  adManager_.wrapCallInterFunctionEnd();
}

void BaseInterAdMC::setHouchiOn(bool on) {
  adManager_.houchiOn = on;
  if (!on) adManager_.houchiFPSCntNow = 0;
  // The handlers themselves change on the next frame that is not suspended.
  change_flg_ = true;
}

bool BaseInterAdMC::getHouchiOn() const { return adManager_.houchiOn; }

// A limit of zero frames turns the idle count off.
void BaseInterAdMC::setHouchiDispSec(int seconds) { adManager_.houchiFPSCntMax = main_.frames(seconds); }

void BaseInterAdMC::setChudanFukkiOn(bool on) { adManager_.chudanFukkiOn = on; }

bool BaseInterAdMC::getChudanFukkiOn() const { return adManager_.chudanFukkiOn; }

bool BaseInterAdMC::getSceneChangeOn() const { return adManager_.sceneChangeOn; }

void BaseInterAdMC::clear() { adManager_.resetInterCounters(); }

InterAdMC::InterAdMC(Main& main, AdManager& manager, const std::string& url)
    : BaseInterAdMC(main, manager, "InterAdMC") {
  for (const char* sky : {"_duskMC", "_nightMC"}) AdPage::coverScreen(child(sky));
  _ini(url, child("houchiAd.ad_dummy"), child("houchiAd.close_btn"));
}

bool InterAdMC::_start() {
  // The base decides whether to show; on a refusal the art keeps its frame.
  if (!BaseInterAdMC::_start()) return false;
  gotoAndStop(1);
  return true;
}

bool InterAdMC::_start_houchi() {
  if (!BaseInterAdMC::_start_houchi()) return false;
  gotoAndStop(2);
  return true;
}

}  // namespace quonta
