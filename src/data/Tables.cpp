/*
 * Answers stage and scenario questions from two text files, each parsed when a question first
 * needs it and then kept. Stage questions pass through `stage`, which loads the table before it
 * checks the number; a scenario question also goes through it to turn the number into a tag.
 */
#include "data/Tables.h"

#include "data/Pro.h"
#include "data/TextManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"

namespace quonta {
namespace {

constexpr const char* NO_SUCH_ITEM = "エラー：名前がありません";

TextTable readTable(const std::string& fileName) {
  TextManager& files = *Main::getInstance().textManager;
  // `getLoadText` gives an empty text for a file that has not loaded yet, so the wait must come
  // before it.
  files.waitForAll();
  return MyUtil::textFieldToArrayArray(files.getLoadText(fileName), "\t", 0, 0);
}

}  // namespace

void Tables::loadStageData() {
  if (!stageDataArr_.empty()) return;
  stageDataArr_ = parseStageTable(readTable(STAGE_DATA_FILE));
  // Comes after the assignment, so a stage question asked during this call finds the parsed table.
  Main::getInstance().pro->addToPlayData();
}

void Tables::loadScenarioData() {
  if (!scenarioDataArr_) scenarioDataArr_.emplace(readTable(SCENARIO_DATA_FILE));
}

std::string Tables::getStageItemName(int stageNo, int itemNo) {
  const auto& names = stage(stageNo).itemNames;
  return itemNo >= 1 && itemNo <= std::ssize(names) ? names[itemNo - 1] : NO_SUCH_ITEM;
}

std::vector<ScenarioLine> Tables::getScenarioArr(int stageNo, std::string_view scenarioTag) {
  loadScenarioData();
  return scenarioDataArr_->block(getStageTag(stageNo), scenarioTag);
}

const StageRow& Tables::stage(int stageNo) {
  loadStageData();
  if (stageNo < 1 || stageNo > STAGE_COUNT) {
    throw rt::Error("textfile/" + std::string(STAGE_DATA_FILE) + " has no stage " + std::to_string(stageNo));
  }
  return stageDataArr_[stageNo - 1];
}

}  // namespace quonta
