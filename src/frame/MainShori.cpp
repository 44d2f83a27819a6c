/*
 * Carries the app through start-up, suspension, resumption and exit, working on the services that
 * `Main` owns. `_chudan` stops ads, sound and drags, records the time and the frame rate, then
 * halts the loop. `_active` undoes this and uses the recorded time to choose between a fresh start
 * at the title and carrying on. `chudanFlg` pairs the two, so a second suspension, or a resumption
 * without one, does nothing.
 */
#include "frame/MainShori.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ads/AdManager.h"
#include "data/MySqlLite.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "runtime/Runtime.h"
#include "video/IVideoRewards.h"

namespace quonta::MainShori {
namespace {

// The closing tag must stand on the same line as the opening one, or the result is empty.
// `<versionNumber>1.2.0</versionNumber>` gives "1.2.0".
std::string versionNumber(std::string_view descriptor) {
  constexpr std::string_view OPEN = "<versionNumber>";
  const auto start = descriptor.find(OPEN);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = descriptor.substr(start + OPEN.size());
  const auto end = rest.substr(0, rest.find_first_of("\r\n")).rfind("</versionNumber>");
  return end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
}

/// The whole stage is shown, so the visible area grows along the one axis on which the screen has room.
void measureVisibleArea(Main& main, const rt::Device& device) {
  if (device.isWindows()) return;
  // A 1080 × 1920 screen gives max(640, 630) = 640 wide and 640 * 1920 / 1080 = 1137 high; at 1080
  // × 2400 the height of 1422 is cut to 1270.
  main.displayWidth =
      std::max(Main::stageWidth, Main::stageHeight * device.screenWidth / device.screenHeight);
  main.displayHeight = std::clamp(Main::stageWidth * device.screenHeight / device.screenWidth,
                                  Main::stageHeight, Main::displayHeightMax);
}

void keepAwakeOnIos(bool awake) {
  if (rt::runtime().device.isIos()) rt::runtime().platform.setKeepAwake(awake);
}

void mixWithOtherAppsOnIos() {
  if (rt::runtime().device.isIos()) rt::runtime().mixer.setAmbient(true);
}

void suspendSound(Main& main) {
  main.soundMaster->chudanBGM();
  main.soundMaster->chudanSEAll();
  rt::runtime().mixer.stopAll();
}

bool awayForAtLeast(Main& main, int seconds) {
  // Zero counts as no absence, not as one that began in 1970.
  const std::int64_t lastAppData = main.so->data["lastAppData"].toInt64();
  return lastAppData != 0 && rt::runtime().loop.unixSeconds() - lastAppData >= seconds;
}

void restartAtTitle(Main& main) {
  main.adManager->interAdMC->clear();
  main.adManager->_adStopAll();
  main.adManager->zengamenCnt = 0;
  main.soundMaster->stopBGM();
  main.soundMaster->stopSEAll();
  main.videoRewards->resetFlg();
  main.sceneController->toScene(SceneId::TITLE);
}

void carryOn(Main& main) {
  main.soundMaster->rePlayBGM();
  main.soundMaster->rePlaySEAll();
  main.sceneController->_active();
  main.adManager->_adActiveAll();
}

void offerResumeInterstitial(Main& main, bool fukki_no_ad) {
  AdManager& ads = *main.adManager;
  // The count is zeroed even when it forbids the ad, so it holds back one resumption at most.
  if (std::exchange(main.sceneController->pushCnt, 0) > 0) return;
  if (main.sceneController->isLoading() || ads._is_disp_jishaZengamen() || fukki_no_ad) return;
  if (!ads.interAdMC->getChudanFukkiOn()) return;
  ads.interAdMC->ad->_onActive();
  if (ads._start_interAdMC()) ads.warapCallInterFunctionStart(false, InterKubun::RESUME);
}

}  // namespace

void _constract(Main& main) {
  const rt::Runtime& runtime = rt::runtime();
  chudanSystemFlg = false;
  main.fps = static_cast<int>(runtime.loop.frameRate());
  keepAwakeOnIos(true);
  main.vNo = versionNumber(runtime.applicationDescriptor());
  measureVisibleArea(main, runtime.device);
  mixWithOtherAppsOnIos();
}

void _chudan(Main& main) {
  if (main.chudanFlg) return;
  rt::Loop& loop = rt::runtime().loop;
  main.chudanFlg = true;
  keepAwakeOnIos(false);
  main.adManager->_adChudanAll();
  suspendSound(main);
  main.sceneController->_chudan();
  // Flushed at once, because the system may end a suspended app without notice.
  main.so->data["lastAppData"] = loop.unixSeconds();
  main.so->flush();
  main.myClickManager->moveTimerStopAll();
  // Read before the rate drops to 0, since `_active` restores it from here. The guard at the top
  // keeps a second call from saving that 0.
  main.fps = static_cast<int>(loop.frameRate());
  loop.setFrameRate(0);
}

void _active(Main& main, int _chudan_sec) {
  // Refusing before the exchange below leaves `fukki_no_ad` set for the resumption that succeeds.
  if (!main.chudanFlg || main.adManager->auto_active_ng || chudanSystemFlg) return;
  const bool fukki_no_ad = std::exchange(main.adManager->fukki_no_ad, false);
  main.adManager->adNG._fukki();
  main.videoRewards->videoNG()._fukki();
  main.chudanFlg = false;
  keepAwakeOnIos(true);
  rt::runtime().loop.setFrameRate(main.fps);
  mixWithOtherAppsOnIos();
  // With `fukki_no_ad` set the player carries on however long the absence was. Otherwise 899
  // seconds carry on and 900 restart.
  if (!fukki_no_ad && awayForAtLeast(main, _chudan_sec)) {
    restartAtTitle(main);
  } else {
    carryOn(main);
    offerResumeInterstitial(main, fukki_no_ad);
  }
}

void _exit(Main&) { rt::runtime().platform.exit(0); }

}  // namespace quonta::MainShori
