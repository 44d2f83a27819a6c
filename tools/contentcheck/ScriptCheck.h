#pragma once

#include <map>
#include <set>

#include "contentcheck/Findings.h"
#include "data/ScenarioTable.h"
#include "data/StageTable.h"
#include "runtime/display/TextField.h"

namespace contentcheck {

/// Checks stage scripts against the rules of docs/adding-a-stage.md and against one another.
class ScriptCheck {
 public:
  /// Lines are measured in a field like the talk window's.
  ScriptCheck(const rt::Rect& window, const rt::TextFormat& format);

  /// `items` are those that the script, rather than the box, must hand over.
  Findings check(const quonta::StageRow& stage, const std::set<int>& items, std::string_view tsv);

 private:
  struct Line : quonta::ScenarioLine {
    int row;
  };
  using Block = std::vector<Line>;
  using Blocks = std::map<std::string, Block>;

  Blocks read(std::string_view tsv);
  void checkBlocks(const quonta::StageRow& stage, const Blocks& blocks);
  void checkItems(const quonta::StageRow& stage, const Blocks& blocks, std::set<int> wanted);
  void checkMarkers(const std::string& name, const Block& block);
  void checkText(const Line& line);
  std::vector<std::string> rowsOf(std::string speech);
  void fault(int row, const std::string& text);

  rt::TextField field_;
  std::map<std::string, std::string> fileBySpeech_;
  std::string file_;
  Findings findings_;
};

}  // namespace contentcheck
