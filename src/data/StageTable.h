#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/TextTable.h"

namespace quonta {

inline constexpr int STAGE_COUNT = 50;
inline constexpr const char* STAGE_DATA_FILE = "stageData.txt";

/// One row of the stage table (docs/saves.md explains the columns).
struct StageRow {
  int kanriNo = 0;
  std::string name;
  std::string tag;
  int storyNum = 0;
  int talk1Num = 0;
  int talk2Num = 0;
  int dogaNum = 0;
  int endBgmNo = 0;
  int endBlack = 0;
  std::array<std::string, 3> itemNames;
};

/// The stages in order, without the row of headings. Throws `rt::Error`, naming the row, unless there are
/// `STAGE_COUNT` whole rows that use each save number once.
std::vector<StageRow> parseStageTable(const TextTable& table);

}  // namespace quonta
