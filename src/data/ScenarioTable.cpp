/*
 * Splits the script table into one list of lines per stage, then cuts single blocks out of it on
 * request. The constructor checks the width of all rows first, so the splitting can index cells
 * freely. Blocks are searched for only in `block`, so a missing end shows up when that block is
 * asked for.
 */
#include "data/ScenarioTable.h"

#include <algorithm>

namespace quonta {
namespace {

/// The columns of a stage's group. The first holds the stage tag in the top row, and nothing of use below.
enum Column : std::size_t { STAGE, TAG, SPEAKER, SPEECH, GROUP_WIDTH };

constexpr std::string_view END_TAG = "end";

}  // namespace

ScenarioTable::ScenarioTable(const TextTable& table) {
  if (table.empty()) return;
  const auto& headings = table.front();
  // Rounds up to whole groups: 9 headings give (9 + 3) / 4 * 4 = 12. The top row itself then fails
  // the check below, so a partial group is reported instead of dropped.
  const std::size_t width = (headings.size() + GROUP_WIDTH - 1) / GROUP_WIDTH * GROUP_WIDTH;
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].size() < width) throw tableError(SCENARIO_DATA_FILE, row, missingCell(table[row]));
  }
  for (std::size_t group = 0; group < width; group += GROUP_WIDTH) {
    std::vector<ScenarioLine> lines;
    // The top row is included, as its other three columns already hold script. This also keeps a
    // line's index equal to its table row, which `block` uses in its error.
    for (const auto& cells : table) {
      lines.push_back({cells[group + TAG], cells[group + SPEAKER], cells[group + SPEECH]});
    }
    // If a stage tag occurs twice, the leftmost group stays.
    linesByStage_.try_emplace(headings[group + STAGE], std::move(lines));
  }
}

std::vector<ScenarioLine> ScenarioTable::block(std::string_view stageTag,
                                               std::string_view scenarioTag) const {
  const std::string blockName = std::string(scenarioTag) + " of " + std::string(stageTag);
  const auto missing = [&] {
    return rt::Error("textfile/" + std::string(SCENARIO_DATA_FILE) + " lacks " + blockName);
  };

  const auto stage = linesByStage_.find(stageTag);
  if (stage == linesByStage_.end()) throw missing();
  const auto& lines = stage->second;
  const auto first = std::ranges::find(lines, scenarioTag, &ScenarioLine::tag);
  if (first == lines.end()) throw missing();
  // With the tag in row 5 and "end" in row 9, the block is rows 5 to 8: the tag's line is
  // included, the end row is not.
  const auto last = std::ranges::find(first + 1, lines.end(), END_TAG, &ScenarioLine::tag);
  if (last == lines.end())
    throw tableError(SCENARIO_DATA_FILE, first - lines.begin(), blockName + " has no end");
  return {first, last};
}

}  // namespace quonta
