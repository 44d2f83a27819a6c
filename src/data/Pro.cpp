/*
 * Holds the player's progress, unlocks and switches in memory and carries them to and from the
 * save store. `createPlayData` comes first, as it writes the lists that `addToPlayData` later
 * reads into the arrays. Progress changes set `soFlushFlg_`, which `_loop` turns into one flush,
 * while unlocks and sound switches flush directly. Stage states move forward one step at a time
 * through `changeStageStat`, on which the rules for clearing and opening stages rely.
 */
#include "data/Pro.h"

#include <algorithm>
#include <utility>

#include "data/MySqlLite.h"
#include "data/SoundMaster.h"
#include "frame/Main.h"
#include "runtime/display/Clip.h"
#include "social/MyFireBase.h"

namespace quonta {
namespace {

using enum StageStat;

constexpr const char* STAGE_STAT_KEY = "stageStatArr";
/// The tutorial's end opens the stages up to this one, so that there are always three to choose from.
constexpr int LAST_STAGE_AFTER_TUTORIAL = 4;
constexpr int MIN_STD_X = -120;
constexpr int SWITCH_ON_FRAME = 1, SWITCH_OFF_FRAME = 2;

/// How a new save begins: the first stages are cleared, and those after them open.
struct Preset {
  int lastCleared;
  int lastOpen;
};
/// By `Main::TEST_MODE`; players get the first.
constexpr std::array<Preset, 5> PRESETS{{{0, 1}, {0, 50}, {48, 49}, {49, 50}, {46, 48}}};

// With the preset {48, 49}, stages 1 to 48 are cleared, 49 is open and the later ones are locked.
StageStat firstStat(int stageNo, const Preset& preset) {
  if (stageNo <= preset.lastCleared) return STEP_CLEAR;
  return stageNo <= preset.lastOpen ? STEP_TAIKI : STEP_MIKAIHO;
}

StageStat toStat(const SaveValue& value) {
  // A saved number outside the known states is pulled to the nearest end, so the arrays hold no
  // unknown state.
  return std::clamp(static_cast<StageStat>(value.toInt()), STEP_MIKAIHO, STEP_CLEAR);
}

void showSwitch(rt::Clip& button, bool on) { button.gotoAndStop(on ? SWITCH_ON_FRAME : SWITCH_OFF_FRAME); }

}  // namespace

void Pro::createPlayData() {
  // The defaults are written once and then read back below like any saved values, so a first run
  // and a later one share the same path.
  if (saved("ini").toInt() == 0) {
    for (const char* key : {"ini", "soundBgmFlg", "soundSeFlg"}) saved(key) = 1;
    for (const char* key : {"reviewFlg", "allClearEffectFlg", "lastStageNo"}) saved(key) = 0;
    saved("tutorial") = main.TEST_MODE > 0 ? 1 : 0;
    for (const char* key : {STAGE_STAT_KEY, hint_.saveKey, anser_.saveKey, dogaScenario_.saveKey}) {
      saved(key) = SaveValue::List{};
    }
    main.so->flush();
  }
  tutorialDone_ = saved("tutorial").toInt() != 0;
  lastStageNo_ = saved("lastStageNo").toInt();
  soundBgmFlg_ = saved("soundBgmFlg").toInt() > 0;
  soundSeFlg_ = saved("soundSeFlg").toInt() > 0;
  reviewFlg_ = saved("reviewFlg").toInt();
  allClearEffectFlg_ = saved("allClearEffectFlg").toInt() != 0;
  applyBgmSwitch();
  applySeSwitch();
}

void Pro::addToPlayData() {
  // Loading a second time would overwrite progress in the arrays that has not been stored yet.
  if (std::exchange(iniStageFlg_, true)) return;
  if (saved("iniStage").toInt() == 0) {
    saved("iniStage") = 1;
    for (int no = 1; no <= STAGE_MAX; ++no) stageStatArr_[no] = firstStat(no, PRESETS.at(main.TEST_MODE));
    // This fills `data` without flushing. The `iniStage` mark and the arrays therefore reach the
    // table in the same later flush, and neither is saved without the other.
    storeArrays();
    return;
  }
  for (int no = 1; no <= STAGE_MAX; ++no) {
    stageStatArr_[no] = toStat(saved(STAGE_STAT_KEY).at(no));
    for (Unlocks* unlocks : {&hint_, &anser_, &dogaScenario_}) {
      unlocks->flags[no] = saved(unlocks->saveKey).at(no).toInt() != 0;
    }
  }
}

void Pro::_loop() {
  // The request is cleared as it is read, so several changes in one frame cost a single flush.
  if (!std::exchange(soFlushFlg_, false)) return;
  // Arrays that were never loaded must not overwrite the saved ones.
  if (iniStageFlg_) storeArrays();
  main.so->flush();
}

void Pro::storeArrays() {
  // Index 0 belongs to no stage, so the loop starts at 1. It serves the unlock flags too, although
  // those are indexed by save number and not by stage number.
  for (int no = 1; no <= STAGE_MAX; ++no) {
    saved(STAGE_STAT_KEY).slot(no) = static_cast<int>(stageStatArr_[no]);
    for (const Unlocks* unlocks : {&hint_, &anser_, &dogaScenario_}) {
      saved(unlocks->saveKey).slot(no) = unlocks->flags[no] ? 1 : 0;
    }
  }
}

SaveValue& Pro::saved(const char* key) const { return main.so->data[key]; }

void Pro::saveLater(const char* key, int value) {
  saved(key) = value;
  soFlushFlg_ = true;
}

void Pro::changeStageStat(int stageNo, StageStat stat) {
  StageStat& current = stageStatArr_.at(stageNo);
  // Repeated, skipping or backward requests leave the state alone. Callers can therefore ask for a
  // stage to be opened without checking whether it is open already.
  if (static_cast<int>(stat) == static_cast<int>(current) + 1) current = stat;
  soFlushFlg_ = true;
}

void Pro::setStageClearFlg() {
  stageClearFlg = true;
  // Completing a stage again sets `stageClearFlg` but goes no further, so the event is sent and a
  // new stage opened only on a first clear.
  if (getStageStatFlg(stageSelectNo_) != STEP_TAIKI) return;
  main.myFireBase->send("clear_hako_" + std::to_string(stageSelectNo_));
  // The clear must be recorded before `openNextStage`, which counts cleared stages to decide about
  // the last one.
  changeStageStat(stageSelectNo_, STEP_CLEAR);
  openNextStage();
  tutorialEnd();
}

void Pro::openNextStage() {
  // The loop leaves out the last stage, which has a stricter condition: no earlier stage is still
  // locked and all of them are cleared. With 50 stages, stage 50 opens on the clear that brings
  // stages 1 to 49 to 49 clears.
  for (int no = 1; no < STAGE_MAX; ++no) {
    if (stageStatArr_[no] == STEP_MIKAIHO) return changeStageStat(no, STEP_KAIHO_TAIKI);
  }
  if (getLastOpenNum() == 0) changeStageStat(STAGE_MAX, STEP_KAIHO_TAIKI);
}

void Pro::tutorialEnd() {
  if (std::exchange(tutorialDone_, true)) return;
  saveLater("tutorial", 1);
  // After a first clear of stage 1 in a new save, `openNextStage` has already opened stage 2. The
  // request for it here is ignored, and stages 3 and 4 open.
  for (int no = 2; no <= LAST_STAGE_AFTER_TUTORIAL; ++no) changeStageStat(no, STEP_KAIHO_TAIKI);
}

int Pro::countCleared(int lastStageNo) const {
  // Skips the unused element 0, so `lastStageNo` is both the last stage counted and the number of
  // stages looked at.
  const auto first = stageStatArr_.begin() + 1;
  return static_cast<int>(std::count(first, first + lastStageNo, STEP_CLEAR));
}

void Pro::setSelectStageNo(int stageNo) {
  stageSelectNo_ = lastStageNo_ = stageNo;
  saveLater("lastStageNo", stageNo);
}

// A new save holds 0 here, which becomes stage 1.
int Pro::getLastStageNo() const { return std::clamp(lastStageNo_, 1, STAGE_MAX); }

bool Pro::isUnlocked(const Unlocks& unlocks, int stageNo) const {
  // Stage 0 means that nothing is selected; it counts as locked and is not looked up in the table.
  return stageNo != 0 && unlocks.flags[main._tables->getSaveKanriNo(stageNo)];
}

void Pro::unlock(Unlocks& unlocks, int stageNo) {
  const int saveNumber = main._tables->getSaveKanriNo(stageNo);
  // A stage that is already unlocked causes no write.
  if (std::exchange(unlocks.flags[saveNumber], true)) return;
  saved(unlocks.saveKey).slot(saveNumber) = 1;
  main.so->flush();
}

void Pro::setReviewFlg(int flg) {
  reviewFlg_ = flg;
  saveLater("reviewFlg", flg);
}

void Pro::setAllClearEffectFlg() {
  allClearEffectFlg_ = true;
  saveLater("allClearEffectFlg", 1);
}

void Pro::changeSoundBgmFlg(rt::Clip& button) {
  toggle(soundBgmFlg_, "soundBgmFlg");
  changeSoundBgmMC(button);
  applyBgmSwitch();
}

void Pro::changeSoundSeFlg(rt::Clip& button) {
  toggle(soundSeFlg_, "soundSeFlg");
  changeSoundSeMC(button);
  applySeSwitch();
}

void Pro::toggle(bool& soundSwitch, const char* key) {
  soundSwitch = !soundSwitch;
  saved(key) = soundSwitch ? 1 : 0;
  main.so->flush();
}

void Pro::changeSoundBgmMC(rt::Clip& button) const { showSwitch(button, soundBgmFlg_); }

void Pro::changeSoundSeMC(rt::Clip& button) const { showSwitch(button, soundSeFlg_); }

void Pro::applyBgmSwitch() const {
  soundBgmFlg_ ? main.soundMaster->volOnBGM() : main.soundMaster->volOffBGM();
}

void Pro::applySeSwitch() const { soundSeFlg_ ? main.soundMaster->volOnSE() : main.soundMaster->volOffSE(); }

int Pro::getStdY() const {
  return (Main::stageHeight - std::min(main.displayHeight, Main::displayHeightMax)) / 2;
}

// Half of what the display shows beyond the stage lies to the left of it. For a stage 640 wide, a
// display of 800 gives -80; one of 1000 would give -180 and is held at -120.
int Pro::getStdX() const { return std::max((Main::stageWidth - main.displayWidth) / 2, MIN_STD_X); }

}  // namespace quonta
