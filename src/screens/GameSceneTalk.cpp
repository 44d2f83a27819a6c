// The stage screen's talks: plays a block of the script line by line and acts on the markers in its tags.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "data/Tables.h"
#include "frame/Main.h"
#include "frame/Tutility.h"
#include "screens/GameScene.h"
#include "stage/STAGE_BASE.h"

namespace quonta {
namespace {

// Plays one block of script at a time: playBlock loads it, textAdd prepares the current line,
// textLoop types it, nextTalk moves on and kaiwaEnd picks what follows from the current step.
// Markers in a line's tag can hand over an item, send off the stage's visitor or delay the typing.
// playScenarioTag_ is set for as long as a block runs, and isTalking relies on it.
constexpr double WINDOW_X = 320;
constexpr std::string_view SCRIPT_BREAK = "##";
constexpr std::string_view CAT = "猫";

/// The number beside the marker, as in "item2"; nothing if the tag lacks the marker.
std::optional<int> marked(std::string tag, std::string_view marker) {
  // The marker is cut out and the rest is parsed from its start: "item2" leaves "2" and gives 2,
  // while a bare "kyakuExit" leaves nothing and gives 0, which still counts as marked.
  const std::size_t at = tag.find(marker);
  if (at == std::string::npos) return std::nullopt;
  return std::atoi(tag.erase(at, marker.size()).c_str());
}

std::string withLineBreak(std::string speech) {
  const std::size_t at = speech.find(SCRIPT_BREAK);
  return at == std::string::npos ? speech : speech.replace(at, SCRIPT_BREAK.size(), "\n");
}

}  // namespace

void GameScene::setScenario(int number) {
  constexpr std::array STEPS{STEP_SCENARIO_1, STEP_SCENARIO_2, STEP_SCENARIO_3};
  const std::string tag = Tables::TAG_SCENARIO + std::to_string(number);
  // The number must be 1 to 3; for anything else at() throws before the block or the step has
  // changed.
  playBlock(tag, STEPS.at(number - 1));
  stageMC_->chengeStep(tag);
  Tutility::toEnabled(item1MC_, false);
  Tutility::toEnabled(item2MC_, false);
}

void GameScene::setTalk(const std::string& tag) { playBlock(tag, STEP_TALK); }

void GameScene::playBlock(const std::string& tag, StageStep step) {
  playScenarioTag_ = tag;
  changeStageStat(step);
  kaiwaWindowMC_.x = WINDOW_X;
  scenarioDataArr_ = main._tables->getScenarioArr(selectNo_, tag);
  // The block needs at least one line, because textAdd reads index 0 with at(), which throws on an
  // empty block.
  scenarioIndex_ = 0;
  textAdd();
}

void GameScene::textAdd() {
  const ScenarioLine& line = scenarioDataArr_.at(scenarioIndex_);
  const bool exits = marked(line.tag, "kyakuExit").has_value();
  textWrite_.clearText();
  textStartDelay_ = 0;
  if (const auto itemNo = marked(line.tag, "item"); itemNo && !exits) return giveScriptItem(*itemNo);

  const std::string text = withLineBreak(line.speech);
  textWrite_.addText(text);
  kaiwaWindowMC_.field("_nameMC._nameTxt").setText(line.speaker);
  logHintPop_.pushLogTxt("\n[" + line.speaker + "]\n" + text + "\n");
  showWorkControls(false);

  if (exits) {
    stageMC_->kyakuExit();
    delayLine(main.fps);
  } else if (const auto frames = marked(line.tag, "delay")) {
    // At least one frame, since textLoop takes 0 to mean that no line is waiting and would never
    // show the window again.
    delayLine(std::max(1, *frames));
  } else if (hakoPop_.clearDentatuFlg != HakoPop::ClearSignal::NONE) {
    // After a clear in the box the line is prepared but held; endingLoop shows the window and
    // starts the typing once the pop-up has closed.
    kaiwaWindowMC_.visible = false;
  } else {
    textWriteStart();
  }
}

void GameScene::giveScriptItem(int itemNo) {
  // The item pop-up brings the puzzle's controls back. Where it would not open, the talk just ends.
  if (!itemPop_.wasShown(itemNo) && slotHolding(0)) {
    // The step changes first so that kaiwaEnd matches no case and only closes the talk; the
    // pop-up's callback then brings up the puzzle. Lines after the item are not played.
    changeStageStat(STEP_NAZOTOKI);
    getItemMC(itemNo, [this](std::string_view tag) { popCallBackFunc(tag); });
  }
  kaiwaEnd();
}

void GameScene::delayLine(int frames) {
  textStartDelay_ = frames;
  kaiwaWindowMC_.visible = false;
}

void GameScene::textWriteStart() {
  if (scenarioDataArr_.at(scenarioIndex_).speaker == CAT && !nekoSeFlg_) {
    nekoSeFlg_ = true;
    main.soundMaster->playSE("SE_NEKO");
  }
  textWriteFlg_ = true;
  nextMC_.visible = false;
  textWrite_.writeStart();
}

// A delay counts down only while the stage's exit is idle, so the frames of the exit itself come
// on top of it.
void GameScene::textLoop() {
  if (textStartDelay_ == 0) {
    textWrite_.writeLoop();
    nextMC_.visible = !textWrite_.isStart();
  } else if (stageMC_->getKyakuExitFlg() == STAGE_BASE::Exit::IDLE && --textStartDelay_ == 0) {
    kaiwaWindowMC_.visible = true;
    textWriteStart();
  }
}

void GameScene::nextTalk() {
  if (!kaiwaWindowMC_.visible) return;
  // The first tap completes a line that is still being typed, and the next one moves on.
  if (textWrite_.isStart()) return textWrite_.textAllWrite();

  main.soundMaster->playSE("SE_TAP");
  if (++scenarioIndex_ < scenarioDataArr_.size()) {
    textAdd();
  } else {
    kaiwaEnd();
  }
}

void GameScene::kaiwaEnd() {
  closeTalkWindow();
  switch (stageStat_) {
    case STEP_TALK:
      changeStageStat(STEP_NAZOTOKI);
      showPuzzleLook();
      if (playScenarioTag_ == "tutorial_2") hakoPop_.startTutorial();
      break;
    case STEP_SCENARIO_1:
      changeStageStat(STEP_NAZOTOKI);
      startKuroFade();
      break;
    case STEP_SCENARIO_2:
      if (isLastStage()) {
        changeStageStat(STEP_LAST_STAGE);
        stageMC_->startLastStageEffect([this] { fadeStartSction2(); });
      } else {
        fadeStartSction2();
      }
      break;
    case STEP_SCENARIO_3: fadeStartSction3(); break;
    default: break;
  }
  // Cleared last, because the talk case above still compares the tag.
  playScenarioTag_.clear();
}

void GameScene::closeTalkWindow() {
  // The window is moved away, not hidden, so playBlock has to set x again.
  kaiwaWindowMC_.x = BasePop::PARKED_X;
  textWriteFlg_ = false;
}

bool GameScene::isTalking() const { return !playScenarioTag_.empty(); }

}  // namespace quonta
