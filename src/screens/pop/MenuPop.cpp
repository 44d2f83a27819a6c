#include "screens/pop/MenuPop.h"

#include <array>
#include <utility>

#include "ads/AdManager.h"
#include "data/Pro.h"
#include "data/SoundMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

constexpr double SLIDE_LENGTH = 302;
constexpr double SLIDE_FACTOR = 0.65;

/// What trails the first button, and how much of its gap to that button it closes in a frame.
struct Follower {
  std::string_view name;
  double pace;
};
constexpr std::array<Follower, 4> FOLLOWERS{
    {{"_lineBtn", 0.55}, {"_osusumeBtn", 0.45}, {"_shereBtn", 0.35}, {"_soundWakuMC", 0.25}}};

const rt::ClassRegistration<MenuPop> registration{"MenuPop"};

}  // namespace

MenuPop::MenuPop()
    : BasePop("MenuPop"),
      stageSelectBtn_(dialogMC.child("_stageSelectBtn")),
      bgmBtn_(dialogMC.child("_soundWakuMC._bgmBtn")),
      seBtn_(dialogMC.child("_soundWakuMC._seBtn")),
      endPoint_(stageSelectBtn_.position()),
      slide_(stageSelectBtn_, SLIDE_FACTOR) {
  const auto latch = [this](rt::Clip& clip, Button button) {
    main.buttonManager->addEventListenerDownUp(
        clip, [this, button] { buttonFlg_ = button; }, PRESS_SCALE);
  };
  latch(stageSelectBtn_, Button::STAGE_SELECT);
  latch(dialogMC.child("_lineBtn"), Button::LINE);
  latch(dialogMC.child("_osusumeBtn"), Button::OSUSUME);
  latch(dialogMC.child("_shereBtn"), Button::SHARE);
  latch(bgmBtn_, Button::BGM);
  latch(seBtn_, Button::SE);
  main.buttonManager->changeSoundEfect(stageSelectBtn_, "");
}

void MenuPop::popOpen() {
  openCommon();
  stageSelectBtn_.x = endPoint_.x + SLIDE_LENGTH;
  for (const auto& follower : FOLLOWERS) dialogMC.child(follower.name).x = stageSelectBtn_.x;
  slide_.start(endPoint_);
  main.pro->changeSoundBgmMC(bgmBtn_);
  main.pro->changeSoundSeMC(seBtn_);
  Tutility::toEnabled(*this, false);
}

bool MenuPop::play_loop() {
  if (!stat) return false;
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (slide_.isMoving()) slideStep();
  if (popAnimStat == STEP_FADE_IN && openingEnded()) popAnimStat = STEP_ANIM;
  if (popAnimStat != STEP_END) return true;
  pops_.play_loop();
  act(button);
  return false;
}

void MenuPop::closeCommon() {
  pops_.close();
  BasePop::closeCommon();
}

void MenuPop::slideStep() {
  if (slide_.step()) {
    popAnimStat = STEP_END;
    Tutility::toEnabled(*this, true);
    openEnd();
  }
  for (const auto& [name, pace] : FOLLOWERS) {
    auto& follower = dialogMC.child(name);
    follower.x += (stageSelectBtn_.x - follower.x) * pace;
  }
}

void MenuPop::act(Button button) {
  switch (button) {
    case Button::STAGE_SELECT:
      main.sceneController->toScene(SceneId::SELECT);
      // Leaving a scene cuts its sounds, so this one starts afterwards.
      main.soundMaster->playSE("SE_TAP");
      break;
    case Button::BGM: main.pro->changeSoundBgmFlg(bgmBtn_); break;
    case Button::SE: main.pro->changeSoundSeFlg(seBtn_); break;
    case Button::LINE: pops_.openLine(); break;
    case Button::SHARE: pops_.openShare(); break;
    case Button::OSUSUME: main.adManager->_start_jishaWall(); break;
    case Button::NONE: break;
  }
}

}  // namespace quonta
