#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ScenarioTable.h"
#include "data/StageTable.h"

namespace quonta {

/// A stage only ever moves forward through these, one step at a time. The numbers are saved.
enum class StageStat {
  STEP_MIKAIHO = 0,      ///< locked
  STEP_KAIHO_TAIKI = 1,  ///< unlocked, waiting for its reveal in the book
  STEP_TAIKI = 2,        ///< open
  STEP_CLEAR = 3,
};

/// Answers every question about a stage, by its stage number (1 to 50), from the two data files. Each is
/// parsed on first use. A missing or malformed file, or a question that the data cannot answer, is an
/// `rt::Error` that names the file.
class Tables {
 public:
  using enum StageStat;
  static inline const std::string TAG_SCENARIO = "scenario_";
  static inline const std::string TAG_TALK = "talk_";

  /// Waits for both files, parses the stage table and has `Pro` load the progress; once per run.
  void loadStageData();
  void loadScenarioData();

  int getSaveKanriNo(int stageNo) { return stage(stageNo).kanriNo; }
  const std::string& getStageName(int stageNo) { return stage(stageNo).name; }
  const std::string& getStageTag(int stageNo) { return stage(stageNo).tag; }
  int getStageStoryNum(int stageNo) { return stage(stageNo).storyNum; }
  int getStageTalk1Num(int stageNo) { return stage(stageNo).talk1Num; }
  int getStageTalk2Num(int stageNo) { return stage(stageNo).talk2Num; }
  /// Not 0: the stage has an epilogue.
  int getStageDogaNum(int stageNo) { return stage(stageNo).dogaNum; }
  int getStageEndBgmNo(int stageNo) { return stage(stageNo).endBgmNo; }
  /// Not 0: the ending is a dark one.
  int getStageEndBlack(int stageNo) { return stage(stageNo).endBlack; }
  /// For items 1 to 3; an error text for any other number.
  std::string getStageItemName(int stageNo, int itemNo);

  /// The lines of a block such as "scenario_1" or "talk_1_2"; there is at least one.
  std::vector<ScenarioLine> getScenarioArr(int stageNo, std::string_view scenarioTag);

 private:
  const StageRow& stage(int stageNo);

  std::vector<StageRow> stageDataArr_;
  std::optional<ScenarioTable> scenarioDataArr_;
};

}  // namespace quonta
