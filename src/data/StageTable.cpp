/*
 * Reads the stage table row by row into `StageRow` records and stops at the first row that breaks
 * a rule. Each row is checked for existence and width before it is parsed, and its save number
 * after that. A throw discards the rows read so far, so callers get the full list or none.
 */
#include "data/StageTable.h"

#include <set>

#include "data/SaveValue.h"

namespace quonta {
namespace {

// The order is that of the cells in a row, so a new column goes in at its place in the file.
// `COLUMN_COUNT` must stay last, as it is the least width a row may have.
enum Column : std::size_t {
  STAGE_KANRI_NO,
  STAGE_NAME,
  STAGE_TAG,
  STAGE_STORY_NUM,
  STAGE_TALK1_NUM,
  STAGE_TALK2_NUM,
  STAGE_DOGA_NUM,
  STAGE_END_BGM_NO,
  STAGE_END_BLACK,
  STAGE_ITEM_NAME_1,
  STAGE_ITEM_NAME_2,
  STAGE_ITEM_NAME_3,
  COLUMN_COUNT,
};

StageRow parseRow(const std::vector<std::string>& cells) {
  // Blank cells and cells that are no number become 0, and "3.7" becomes 3. Only the save number
  // is checked afterwards.
  const auto number = [&](Column column) { return SaveValue(cells[column]).toInt(); };
  return {
      .kanriNo = number(STAGE_KANRI_NO),
      .name = cells[STAGE_NAME],
      .tag = cells[STAGE_TAG],
      .storyNum = number(STAGE_STORY_NUM),
      .talk1Num = number(STAGE_TALK1_NUM),
      .talk2Num = number(STAGE_TALK2_NUM),
      .dogaNum = number(STAGE_DOGA_NUM),
      .endBgmNo = number(STAGE_END_BGM_NO),
      .endBlack = number(STAGE_END_BLACK),
      .itemNames = {cells[STAGE_ITEM_NAME_1], cells[STAGE_ITEM_NAME_2], cells[STAGE_ITEM_NAME_3]},
  };
}

}  // namespace

std::vector<StageRow> parseStageTable(const TextTable& table) {
  std::vector<StageRow> stages;
  std::set<int> saveNumbers;
  // Row 0 holds the headings, so the row number is also the stage's number: stage 1 is row 1 and
  // lands at index 0 of the result.
  for (std::size_t row = 1; row <= STAGE_COUNT; ++row) {
    const auto fault = [&](const std::string& what) { return tableError(STAGE_DATA_FILE, row, what); };
    if (row >= table.size()) throw fault("the table ends before stage " + std::to_string(row));
    // Must come before `parseRow`, which indexes the cells unchecked.
    if (table[row].size() < COLUMN_COUNT) throw fault(missingCell(table[row]));

    const int saveNumber = stages.emplace_back(parseRow(table[row])).kanriNo;
    if (saveNumber < 1 || saveNumber > STAGE_COUNT) throw fault("the save number is out of range");
    // Fifty different numbers between 1 and 50 leave none out, so no search for gaps is needed.
    if (!saveNumbers.insert(saveNumber).second) throw fault("the save number is already taken");
  }
  if (table.size() > STAGE_COUNT + 1) throw tableError(STAGE_DATA_FILE, STAGE_COUNT + 1, "a stage too many");
  return stages;
}

}  // namespace quonta
