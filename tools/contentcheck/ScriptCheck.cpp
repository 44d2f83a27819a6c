/*
 * Splits a stage's script into named blocks and reports where these break the rules for blocks,
 * items, markers and text. The blocks are first compared with those that the stage's row asks for,
 * then their lines are tested one by one. All text is measured in one reused field, so each test
 * must set its text before it measures. Speeches are remembered from call to call, so a single
 * object has to see every script to find a line that two stages share.
 */
#include "contentcheck/ScriptCheck.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace contentcheck {

namespace {

constexpr std::string_view NEVER_STARTS_A_ROW = "。、，．！？!?」』）)ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
/// The typewriter wraps this far before the field's edge.
constexpr double WRAP_MARGIN = 3;
constexpr std::size_t LONGEST_SPEAKER = 7;
/// Anyone may say 「はい。」; a line this long belongs to one stage.
constexpr std::size_t SHORTEST_OWN_LINE = 10;

constexpr std::size_t SHORTEST_OPENING = 7;
constexpr std::size_t SHORTEST_ENDING = 6;
constexpr std::size_t SHORTEST_EPILOGUE = 5;
constexpr std::size_t SHORTEST_TALK = 2;

bool holds(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// Neighbouring separators give an empty piece between them, which is how a missing cell shows up
// in read.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : text | std::views::split(separator))
    pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

/// The number in a marker such as "delay24"; 0 if the cell is anything else.
int numberAfter(std::string_view marker, const std::string& cell) {
  // "delay24" gives 24, while "delay" and "delay2x" both give 0, so callers can treat 0 as
  // malformed.
  const bool wellFormed =
      cell.starts_with(marker) && cell.find_first_not_of("0123456789", marker.size()) == std::string::npos;
  return wellFormed ? std::atoi(cell.c_str() + marker.size()) : 0;
}

std::string talkTag(int customer, int count) {
  return "talk_" + std::to_string(customer) + "_" + std::to_string(count);
}

/// The blocks that the game asks this stage for, with the fewest lines that will do.
std::map<std::string, std::size_t> wantedBlocks(const quonta::StageRow& stage) {
  std::map<std::string, std::size_t> wanted{{"scenario_1", SHORTEST_OPENING},
                                            {"scenario_2", SHORTEST_ENDING}};
  if (stage.dogaNum > 0) wanted["scenario_3"] = SHORTEST_EPILOGUE;
  // Counts start at 1: a talk1Num of 2 asks for talk_1_1 and talk_1_2, and 0 asks for none.
  for (int count = 1; count <= stage.talk1Num; ++count) wanted[talkTag(1, count)] = SHORTEST_TALK;
  for (int count = 1; count <= stage.talk2Num; ++count) wanted[talkTag(2, count)] = SHORTEST_TALK;
  if (stage.tag == "NEKOKAN") wanted["tutorial_1"] = wanted["tutorial_2"] = 1;
  return wanted;
}

/// A customer's last talk repeats, and the ending cannot go back to the puzzle.
bool mayGiveItem(const quonta::StageRow& stage, const std::string& block) {
  // With a talk1Num of 3, talk_1_1 and talk_1_2 may give an item but talk_1_3 may not.
  return block == "scenario_1" || (block.starts_with("talk_") && block != talkTag(1, stage.talk1Num) &&
                                   block != talkTag(2, stage.talk2Num));
}

}  // namespace

ScriptCheck::ScriptCheck(const rt::Rect& window, const rt::TextFormat& format) : field_(window, format) {}

Findings ScriptCheck::check(const quonta::StageRow& stage, const std::set<int>& items, std::string_view tsv) {
  file_ = stage.tag + ".tsv";
  const Blocks blocks = read(tsv);
  checkBlocks(stage, blocks);
  checkItems(stage, blocks, items);
  for (const auto& [name, block] : blocks) {
    checkMarkers(name, block);
    for (const Line& line : block) {
      if (!holds(line.tag, "item")) checkText(line);
    }
  }
  return std::exchange(findings_, {});
}

// A block takes its name from the tag of its first line and is closed by an end row, which needs
// three filled cells like any other. Blank lines are skipped but counted, so the reported rows
// match the file. A malformed row is reported and left out without closing the block.
ScriptCheck::Blocks ScriptCheck::read(std::string_view tsv) {
  Blocks blocks;
  Block open;
  int row = 0;
  for (const std::string& text : split(tsv, '\n')) {
    ++row;
    if (text.empty()) continue;
    const auto cells = split(text, '\t');
    if (cells.size() != 3 || std::ranges::any_of(cells, &std::string::empty)) {
      fault(row, "a row has three cells, none of them empty");
    } else if (cells[0] != "end") {
      open.push_back({{cells[0], cells[1], cells[2]}, row});
    } else if (open.empty() || blocks.contains(open.front().tag)) {
      fault(row, "this ends a block that is empty or was there before");
      // The first block of a name stays. The lines of the second must go, or they would run into
      // the next block.
      open.clear();
    } else {
      // The name is copied first, because the next line empties the block that it comes from.
      const std::string name = open.front().tag;
      blocks[name] = std::exchange(open, {});
    }
  }
  // Such a block is not stored, so checkBlocks also reports it as missing if the stage needs it.
  if (!open.empty()) fault(open.front().row, "the block has no end row");
  return blocks;
}

void ScriptCheck::checkBlocks(const quonta::StageRow& stage, const Blocks& blocks) {
  const auto wanted = wantedBlocks(stage);
  for (const auto& [name, shortest] : wanted) {
    const auto block = blocks.find(name);
    if (block == blocks.end()) {
      fault(1, "the block " + name + " is missing");
    } else if (block->second.size() < shortest) {
      // Calling front relies on read, which never stores an empty block.
      fault(block->second.front().row, name + " needs at least " + std::to_string(shortest) + " lines");
    }
  }
  for (const auto& [name, block] : blocks) {
    if (!wanted.contains(name)) fault(block.front().row, "the game never plays a block " + name);
  }
}

// The set is a copy that shrinks as items are given. Erasing fails for a second gift, a foreign
// item or a malformed number alike, and whatever is left at the end was never given.
void ScriptCheck::checkItems(const quonta::StageRow& stage, const Blocks& blocks, std::set<int> wanted) {
  for (const auto& [name, block] : blocks) {
    for (const Line& line : block) {
      if (!holds(line.tag, "item")) continue;
      if (!wanted.erase(numberAfter("item", line.tag)))
        fault(line.row, line.tag + " is given twice, or is not the script's to give");
      // Compares addresses and not contents, so the loop must go by reference.
      if (&line != &block.back()) fault(line.row, "an item line ends its talk, so it must be the last");
      if (!mayGiveItem(stage, name)) fault(line.row, name + " cannot give an item");
    }
  }
  for (const int item : wanted) fault(1, "no line gives item" + std::to_string(item));
}

void ScriptCheck::checkMarkers(const std::string& name, const Block& block) {
  int exits = 0;
  // The first line is skipped because its tag is the block's name. The same kind of tag further
  // down means that two blocks have run together.
  for (const Line& line : block | std::views::drop(1)) {
    // The counter only moves inside scenario_2, where the first exit passes and the second is a
    // fault.
    if (holds(line.tag, "kyakuExit") && (name != "scenario_2" || ++exits > 1)) {
      fault(line.row, "kyakuExit is valid once, in scenario_2");
    }
    if (holds(line.tag, "delay") && numberAfter("delay", line.tag) <= 0)
      fault(line.row, "a delay is written as delay24");
    if (line.tag.starts_with("scenario_") || line.tag.starts_with("talk_") ||
        line.tag.starts_with("tutorial_")) {
      fault(line.row, "the block above has no end row");
    }
  }
}

void ScriptCheck::checkText(const Line& line) {
  for (const std::string& character : characters(line.speaker + line.speech)) {
    field_.setText(character);
    if (!field_.fontCoversText()) fault(line.row, "the font lacks " + character);
  }
  if (characters(line.speaker).size() > LONGEST_SPEAKER)
    fault(line.row, "the speaker's name overflows its plate");

  const auto rows = rowsOf(line.speech);
  // rowsOf leaves other text in the field, so one character is set again to get the height of a
  // single row.
  field_.setText("あ");
  if (rows.size() * field_.textHeight() > field_.box().height)
    fault(line.row, "the line overflows the window");
  for (const std::string& row : rows) {
    // rowsOf turns only the first mark into a break, so a mark still found here would be shown as
    // text.
    if (holds(row, "##")) fault(line.row, "only the first ## breaks a line");
    if (!row.empty() && holds(NEVER_STARTS_A_ROW, characters(row).front()))
      fault(line.row, "a row cannot start as in: " + row);
  }

  // Has to follow the tests above, which apply to short lines too. Nine characters are exempt, ten
  // are compared.
  if (characters(line.speech).size() < SHORTEST_OWN_LINE) return;
  // An existing entry is not replaced, so this names the first file with the speech. Repeats
  // within one stage pass.
  const std::string& firstUse = fileBySpeech_.emplace(line.speech, file_).first->second;
  if (firstUse != file_) fault(line.row, "the line is also in " + firstUse);
}

// Fills each row character by character and opens a new one when the next would not fit. In a
// field 100 wide, a row of 97 stays whole and one of 98 wraps. The break itself is dropped.
std::vector<std::string> ScriptCheck::rowsOf(std::string speech) {
  if (const auto mark = speech.find("##"); mark != std::string::npos) speech.replace(mark, 2, "\n");
  std::vector<std::string> rows(1);
  for (const std::string& character : characters(speech)) {
    field_.setText(rows.back() + character);
    if (character == "\n" || field_.textWidth() > field_.box().width - WRAP_MARGIN) rows.emplace_back();
    if (character != "\n") rows.back() += character;
  }
  return rows;
}

void ScriptCheck::fault(int row, const std::string& text) {
  findings_.push_back(file_ + ":" + std::to_string(row) + ": " + text);
}

}  // namespace contentcheck
