#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ScenarioTable.h"
#include "frame/IFScene.h"
#include "screens/StageStep.h"
#include "screens/TextWrite.h"
#include "screens/mc/HeaderIntro.h"
#include "screens/mc/ItemWakuMC.h"
#include "screens/mc/SwipeItemMC.h"
#include "screens/pop/DogaPop.h"
#include "screens/pop/HakoPop.h"
#include "screens/pop/ItemPop.h"
#include "screens/pop/LogHintPop.h"
#include "screens/pop/MenuPop.h"
#include "screens/pop/ResultPop.h"

namespace quonta {

class STAGE_BASE;

/// The stage screen: one visit to the selected stage, from its header to the result sheet.
///
///     HEADER → SCENARIO_1 → NAZOTOKI (⇄ TALK) → SCENARIO_2 (→ LAST_STAGE) → END (→ SCENARIO_3 → END)
///
/// Pointer handlers only latch; `play_loop` ticks the children, passes their flags between them and acts on
/// the latches. A frame that ends early, because something animates, drops its input.
class GameScene : public Scene {
 public:
  GameScene();

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _taiki() override;

  /// The result of the epilogue's video: if it was watched, the epilogue starts.
  void dogaCallBack(bool watched);

  // For tests and tools.
  StageStep getStageStat() const { return stageStat_; }
  const std::string& getStageTag() const { return stageTag_; }
  /// The block being played, such as "talk_1_2"; empty between talks.
  const std::string& getScenarioTag() const { return playScenarioTag_; }
  bool isFading() const { return fadeFlg_ != Fade::NONE || kuroFadeFlg_ != Fade::NONE; }

 private:
  using enum StageStep;
  enum class Button { NONE, KAIWA, SAGYO, MENU };
  enum class Pointer { NONE, PRESS, RELEASE, MOVE };
  enum class Fade { NONE, DARKENING, HOLDING, CLEARING };

  // GameScene.cpp: setting up, and the order of a frame.
  void layOut();
  void addButtons();
  bool addStageView();
  void runFrame(Button button, Pointer pointer);
  void toggleMenu();
  /// False if the frame ends with it.
  bool runStep();
  bool nazotokiLoop();
  void changeStageStat(StageStep step);
  bool isLastStage() const;
  bool isTutorial() const;

  // GameSceneFlow.cpp: into the puzzle, the clear, and the end.
  void startKuroFade();
  void kuroFadeLoop();
  void showPuzzleLook();
  void showWorkControls(bool shown);
  void popCallBackFunc(std::string_view tag);
  void catchClear();
  void endingLoop();
  void fadeStartSction2();
  void fadeStartSction3();
  void startEndFade(int frame);
  /// False if the frame ends with it.
  bool endFadeLoop();
  void clearForEpilogue();
  void offerEpilogue();
  void openResult(std::string_view mode);

  // GameSceneTalk.cpp
  void setScenario(int number);
  void setTalk(const std::string& tag);
  void playBlock(const std::string& tag, StageStep step);
  void textAdd();
  void giveScriptItem(int itemNo);
  void delayLine(int frames);
  void textWriteStart();
  void textLoop();
  void keepBoxDrawn();
  void nextTalk();
  void kaiwaEnd();
  void closeTalkWindow();
  bool isTalking() const;

  // GameSceneItems.cpp
  void listenToPointer();
  void getItemMC(int itemNo, ItemPop::OpenEndFunction openEnd = {});
  void itemPopFlgCatch();
  void pickUp();
  void release();
  bool offerDrop();
  void putBack();
  void hideMagnifier();
  ItemWakuMC& slot(int wakuNo) const { return wakuNo == 1 ? item1MC_ : item2MC_; }
  /// The first slot with that item, or with none for 0; null if there is no such slot.
  ItemWakuMC* slotHolding(int itemNo) const;

  Main& main;
  /// How far headers move up and footers down on a tall screen.
  const int saHeight_;

  rt::Clip &kaiwaWindowMC_, &nextMC_, &itemGetMC_, &mushiMeganeMC_, &sagyoBtn_, &menuBtn_, &fadeMC_,
      &kuroFadeMC_;
  ItemWakuMC &item1MC_, &item2MC_;
  SwipeItemMC& swipeItemMC_;
  HakoPop& hakoPop_;
  ItemPop& itemPop_;
  MenuPop& menuPop_;
  LogHintPop& logHintPop_;
  DogaPop& dogaPop_;
  ResultPop& resultPop_;
  HeaderIntro header_;
  TextWrite textWrite_;

  static constexpr int KEEP_DRAWN_SECONDS = 2;
  int framesSinceKept_ = 0;
  int selectNo_ = 0;
  std::string stageTag_;
  STAGE_BASE* stageMC_ = nullptr;
  /// The stage's items' pictures, for the moment each is given.
  std::vector<std::shared_ptr<const rt::BitmapData>> itemPictures_;

  StageStep stageStat_ = STEP_HEADER, oldStageStat_ = STEP_HEADER;
  Button buttonFlg_ = Button::NONE;
  Fade fadeFlg_ = Fade::NONE, kuroFadeFlg_ = Fade::NONE;
  int fadeCnt_ = 0, kuroFadeDelayCnt_ = 0;
  /// Frames that the epilogue's fade has waited for its pictures.
  int artWaitFrames_ = 0;

  std::string playScenarioTag_;
  std::vector<ScenarioLine> scenarioDataArr_;
  std::size_t scenarioIndex_ = 0;
  /// The frames that the prepared line still waits.
  int textStartDelay_ = 0;
  bool textWriteFlg_ = false;
  bool nekoSeFlg_ = false;

  Pointer mouseFlg_ = Pointer::NONE;
  rt::Point mousePoint_;
  /// The slot of the item on display was pressed, so the release closes the item pop-up.
  bool itemCloseFlg_ = false;
  bool tutorialMeganeVisible_ = false;
};

}  // namespace quonta
