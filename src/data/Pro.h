#pragma once

#include <array>

#include "data/SaveValue.h"
#include "data/Tables.h"

namespace rt {
class Clip;
}

namespace quonta {

class Main;

/// The play data: progress, unlocks and switches, and the rules by which stages open. Unlocks and switches
/// are flushed at once; the rest waits for `_loop`. Stage numbers run from 1 to `STAGE_MAX`.
class Pro {
 public:
  static constexpr int STAGE_MAX = STAGE_COUNT;
  static constexpr int ONE_PAGE_MAX = 4;
  /// The review flag after which the player is never asked again.
  static constexpr int REVIEW_NEVER = 100;

  explicit Pro(Main& main) : main(main) {}

  Main& main;
  /// Set by every completion, spent by the decision on a scene-change interstitial.
  bool stageClearFlg = false;

  /// Writes a first run's defaults, loads the flags and applies the sound switches.
  void createPlayData();
  /// Loads the stage states and unlocks, for which it needs the stage table. Until then all are locked.
  void addToPlayData();
  /// The deferred save. The book and the stage screen call it at the end of each frame.
  void _loop();

  StageStat getStageStatFlg(int stageNo) const { return stageStatArr_.at(stageNo); }
  /// Takes the state only if it is the stage's next one.
  void changeStageStat(int stageNo, StageStat stat);
  /// The selected stage was completed. A first clear opens the next stage and ends the tutorial.
  void setStageClearFlg();
  /// True while the tutorial is not finished.
  bool getTutorialFlg() const { return !tutorialDone_; }
  void tutorialEnd();

  /// 0 before the first selection of the run.
  int getStageSelectNo() const { return stageSelectNo_; }
  void setSelectStageNo(int stageNo);
  /// The stage chosen last, in this run or an earlier one; always a valid stage number.
  int getLastStageNo() const;

  bool getHintKaihoFlg(int stageNo) const { return isUnlocked(hint_, stageNo); }
  void setHintKaihoFlg(int stageNo) { unlock(hint_, stageNo); }
  bool getAnserKaihoFlg(int stageNo) const { return isUnlocked(anser_, stageNo); }
  void setAnserKaihoFlg(int stageNo) { unlock(anser_, stageNo); }
  bool getDogaScenarioKaihoFlg(int stageNo) const { return isUnlocked(dogaScenario_, stageNo); }
  void setDogaScenarioKaihoFlg(int stageNo) { unlock(dogaScenario_, stageNo); }

  /// Whether at least `limit` stages are cleared.
  bool checkInterConditions(int limit = 3) const { return countCleared(STAGE_MAX) >= limit; }
  /// How many stages remain to be cleared before the last one opens.
  int getLastOpenNum() const { return STAGE_MAX - 1 - countCleared(STAGE_MAX - 1); }
  bool getReviewTiming() const { return reviewFlg_ == 0 && checkInterConditions(); }
  void setReviewFlg(int flg);
  bool getAllClearEffectFlg() const { return allClearEffectFlg_; }
  void setAllClearEffectFlg();

  /// Toggle a switch, save it, apply it and show it on the menu's button.
  void changeSoundBgmFlg(rt::Clip& button);
  void changeSoundSeFlg(rt::Clip& button);
  /// Show a switch on its button: frame 1 for on, 2 for off.
  void changeSoundBgmMC(rt::Clip& button) const;
  void changeSoundSeMC(rt::Clip& button) const;
  bool getSoundBgmFlg() const { return soundBgmFlg_; }
  bool getSoundSeFlg() const { return soundSeFlg_; }

  /// The top edge of the visible area on the stage, from 0 down to -75.
  int getStdY() const;
  /// Its left edge, from 0 down to -120.
  int getStdX() const;

 private:
  /// One flag for each save number, which stays with a stage when the stages are reordered.
  struct Unlocks {
    const char* saveKey;
    std::array<bool, STAGE_MAX + 1> flags{};
  };

  SaveValue& saved(const char* key) const;
  void saveLater(const char* key, int value);
  void storeArrays();
  void toggle(bool& soundSwitch, const char* key);
  void applyBgmSwitch() const;
  void applySeSwitch() const;
  void openNextStage();
  int countCleared(int lastStageNo) const;
  bool isUnlocked(const Unlocks& unlocks, int stageNo) const;
  void unlock(Unlocks& unlocks, int stageNo);

  std::array<StageStat, STAGE_MAX + 1> stageStatArr_{};
  Unlocks hint_{"hintKaihoArr"}, anser_{"anserKaihoArr"}, dogaScenario_{"dogaScenarioKaihoArr"};
  int stageSelectNo_ = 0;
  int lastStageNo_ = 0;
  int reviewFlg_ = 0;
  bool tutorialDone_ = false;
  bool allClearEffectFlg_ = false;
  bool soundBgmFlg_ = false;
  bool soundSeFlg_ = false;
  bool iniStageFlg_ = false;
  bool soFlushFlg_ = false;
};

}  // namespace quonta
