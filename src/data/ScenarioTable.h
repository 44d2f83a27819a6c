#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/TextTable.h"

namespace quonta {

inline constexpr const char* SCENARIO_DATA_FILE = "scenarioData.txt";

struct ScenarioLine {
  /// The block's tag on its first line; on later ones a marker ("item1", "delay24", "kyakuExit") or filler.
  std::string tag;
  std::string speaker;
  /// "##" stands for a line break.
  std::string speech;

  bool operator==(const ScenarioLine&) const = default;
};

/// The script: four columns to a stage, in which blocks run from their tag down to a row tagged "end".
class ScenarioTable {
 public:
  /// Throws `rt::Error`, naming the row, unless the table is a full rectangle of such groups.
  explicit ScenarioTable(const TextTable& table);

  /// The uppermost block with that tag. Throws `rt::Error` if there is none or it has no end.
  std::vector<ScenarioLine> block(std::string_view stageTag, std::string_view scenarioTag) const;

 private:
  std::map<std::string, std::vector<ScenarioLine>, std::less<>> linesByStage_;
};

}  // namespace quonta
