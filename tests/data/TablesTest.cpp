/*
 * Builds the game's text tables with the join script in a temporary folder, starts the game on
 * them and reads stages and scenarios through Tables. A test first writes or alters the sources,
 * then calls join, and calls launch last; changes to the joined files have to come between join
 * and launch. Broken input must fail with the file and row that caused it, either in the script or
 * in the game. The last test hands a table to ScenarioTable directly, without script or game.
 */
#include "data/Tables.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "data/MySqlLite.h"
#include "data/TextManager.h"
#include "frame/Main.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace quonta::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Lines = std::vector<ScenarioLine>;

// Searching goes on behind the inserted text. Turning "\n" into "\r\n" would otherwise find the
// new line feed again and never end. The searched text must not be empty, for the same reason.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

/// A package whose data files the build's own script makes from the scripts that a test writes.
class TablesTest : public testing::Test {
 protected:
  TablesTest() {
    // The real assets are linked, not copied, while the text files of this package are the test's
    // own.
    fs::create_directory_symlink(rt::programFolder() + "/assets", folder.path() + "/assets");
    rt::writeFile(sources + "/stageData.txt", stageData);
  }

  void writeScript(const std::string& tag, const std::string& text) {
    rt::writeFile(sources + "/scenario/" + tag + ".tsv", text);
  }
  /// The script's complaint; empty if it succeeded.
  std::string join() {
    const std::string log = folder.path() + "/log";
    // The quotes let the paths contain blanks, but not a single quote. CMAKE_PROGRAM and
    // JOIN_SCRIPT have to be string literals, since they are joined with the texts beside them.
    // Standard error goes to the log.
    const std::string command = "'" CMAKE_PROGRAM "' '-DFROM=" + sources + "' '-DTO=" + textfile +
                                "' -P '" JOIN_SCRIPT "' 2> '" + log + "'";
    // The prefix keeps the result of a failed run from being empty even if the script wrote
    // nothing.
    return std::system(command.c_str()) == 0 ? "" : "failed: " + rt::readFile(log).value();
  }
  /// Starts the game anew on the package. No frame has run, so the files are still loading.
  Tables& launch() {
    game.reset();
    game.emplace(folder.path(), folder.path() + "/storage");
    // The reference is valid until the next launch or the end of the test, as both destroy the
    // game.
    return *game->runtime.stage.content.add<Main>()._tables;
  }
  void TearDown() override { game.reset(); }

  // Declared before the game, so the folder is still there when the game is destroyed.
  rt::TemporaryFolder folder;
  const std::string sources = folder.path() + "/sources", textfile = folder.path() + "/textfile";
  const std::string stageData = rt::readFile(rt::programFolder() + "/textfile/stageData.txt").value();
  std::optional<rt::Headless> game;
};

TEST_F(TablesTest, ShippedStageTableReadsTheSameWithAnyLineEnd) {
  ASSERT_EQ(join(), "");
  for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
    rt::writeFile(textfile + "/stageData.txt", replaced(stageData, "\n", lineEnd));
    Tables& tables = launch();
    EXPECT_EQ(tables.getStageTag(6), "KASUGAI");
    EXPECT_EQ(tables.getSaveKanriNo(6), 35);
    EXPECT_EQ(tables.getStageTalk1Num(6), 2);
    EXPECT_EQ(tables.getStageTalk2Num(6), 1);
    EXPECT_EQ(tables.getStageDogaNum(1), 0);
    EXPECT_EQ(tables.getStageEndBgmNo(26), 4);
    EXPECT_EQ(tables.getStageEndBlack(26), 1);
    EXPECT_EQ(tables.getStageName(50), "クオンタ");
    EXPECT_EQ(tables.getStageItemName(50, 3), "none");
    // An item number past the last one gives a text to display, whereas a stage number past the
    // last one, 51, throws.
    EXPECT_EQ(tables.getStageItemName(50, 4), "エラー：名前がありません");
    EXPECT_THROW(tables.getStageTag(51), rt::Error);
  }
}

TEST_F(TablesTest, BrokenStageTableIsNamedWithItsRowAndStartsNoProgress) {
  // The first four edits hit the line of stage 6, which is row 7 because the heading is row 1.
  // They blank its tag, put an empty line before it, and change its save number 35 to 51, beyond
  // the last, or to 1, which another stage holds. An empty file fails at row 2, where the first
  // stage should be.
  const std::pair<std::string, std::string> cases[] = {
      {replaced(stageData, "\tKASUGAI\t", "\t\t"), "stageData.txt, row 7: cell 3 is empty"},
      {replaced(stageData, "\n35\t", "\n\n35\t"), "stageData.txt, row 7: the table ends"},
      {replaced(stageData, "\n35\t", "\n51\t"), "stageData.txt, row 7: the save number is out of range"},
      {replaced(stageData, "\n35\t", "\n1\t"), "stageData.txt, row 7: the save number is already taken"},
      {"", "stageData.txt, row 2"},
  };
  ASSERT_EQ(join(), "");
  for (const auto& [text, message] : cases) {
    rt::writeFile(textfile + "/stageData.txt", text);
    EXPECT_THAT([&] { launch().loadStageData(); }, ThrowsMessage<rt::Error>(HasSubstr(message)));
    // A table that fails must not mark the progress as set up, or a later start with a good table
    // would take it for done.
    EXPECT_TRUE(Main::getInstance().so->data["iniStage"].isNothing());
  }
}

TEST_F(TablesTest, FirstParseWaitsForBothFiles) {
  ASSERT_EQ(join(), "");
  launch();
  const TextManager& files = *Main::getInstance().textManager;
  EXPECT_EQ(files.getLoadText("stageData.txt"), "");
  game->step();
  // The loaded text separates its rows with a carriage return, so this finds the row that begins
  // with save number 1.
  EXPECT_THAT(files.getLoadText("stageData.txt"), HasSubstr("\r1\t"));

  // The stage table is still intact, so the error shows that loading it also needs the scenario
  // file.
  fs::remove(textfile + "/scenarioData.txt");
  EXPECT_THAT([&] { launch().loadStageData(); }, ThrowsMessage<rt::Error>(HasSubstr("scenarioData.txt")));
}

TEST_F(TablesTest, ScriptsOfAnyLengthSurviveTheJoin) {
  // Brackets, semicolons, ${x}, quotes and backslashes all have a meaning in CMake's own language,
  // so the script has to pass them through without interpreting them.
  writeScript("NEKOKAN", "scenario_1\t猫\t[にゃ; ${x} \"\\\r\nend\t-\t-\r\n");
  writeScript("TIME",
              "talk_1_1\t先生\t一##二\ndelay24\t0\tOFF\nend\t-\t-\n"
              "scenario_1\t語り\t上\nend\t-\t-\nscenario_1\t語り\t下\nend\t-\t-");
  ASSERT_EQ(join(), "");
  Tables& tables = launch();
  EXPECT_EQ(tables.getScenarioArr(1, "scenario_1"), (Lines{{"scenario_1", "猫", "[にゃ; ${x} \"\\"}}));
  EXPECT_EQ(tables.getScenarioArr(8, "talk_1_1"),
            (Lines{{"talk_1_1", "先生", "一##二"}, {"delay24", "0", "OFF"}}));
  // Two blocks of TIME have this tag and the first one wins. The end row closes a block and is not
  // part of the result.
  EXPECT_EQ(tables.getScenarioArr(8, "scenario_1"), (Lines{{"scenario_1", "語り", "上"}}));
  EXPECT_THAT([&] { tables.getScenarioArr(1, "talk_1_1"); },
              ThrowsMessage<rt::Error>(HasSubstr("scenarioData.txt lacks talk_1_1 of NEKOKAN")));
  // No script was written for stage 2, which fails when its scenario is asked for and not already
  // while joining.
  EXPECT_THROW(tables.getScenarioArr(2, "scenario_1"), rt::Error);
}

TEST_F(TablesTest, MalformedScriptFailsTheJoinWithItsFileAndRow) {
  // Rows count from 1 within the script. A cell holding just a blank counts as missing, and an
  // empty line is a row without cells. A block has to be closed by an end row before the next one
  // begins and before the file ends.
  const std::pair<std::string, std::string> cases[] = {
      {"scenario_1\ta\tb\n-\ta\nend\t-\t-\n", "TIME.tsv, row 2: a row has three cells"},
      {"scenario_1\ta\tb\tc\nend\t-\t-\n", "TIME.tsv, row 1: a row has three cells"},
      {"scenario_1\ta\t \nend\t-\t-\n", "TIME.tsv, row 1: a row has three cells"},
      {"scenario_1\ta\tb\n\nend\t-\t-\n", "TIME.tsv, row 2: a row has three cells"},
      {"scenario_1\ta\tb\ntalk_1_1\ta\tb\nend\t-\t-\n", "TIME.tsv, row 2: talk_1_1 begins before the end"},
      {"scenario_1\ta\tb\n", "TIME.tsv, row 1: scenario_1 has no end row"},
  };
  for (const auto& [text, message] : cases) {
    writeScript("TIME", text);
    EXPECT_THAT(join(), HasSubstr(message));
  }
  // A script is matched to its stage by file name, so the name has to be a tag from stageData.txt.
  writeScript("MISSPELT", "scenario_1\ta\tb\nend\t-\t-\n");
  EXPECT_THAT(join(), HasSubstr("MISSPELT.tsv: stageData.txt has no stage"));
}

TEST(ScenarioTable, NamesTheRowOfACutLineAndOfABlockWithoutAnEnd) {
  // A row with the stage's tag in its first cell opens the stage, and the rows that belong to it
  // have "-" there.
  TextTable table{{"TIME", "tag", "char", "speech"}, {"-", "scenario_1", "a", "b"}};
  EXPECT_THAT([&] { ScenarioTable(table).block("TIME", "scenario_1"); },
              ThrowsMessage<rt::Error>(HasSubstr("scenarioData.txt, row 2: scenario_1 of TIME has no end")));
  table.push_back({"-", "end"});
  // Constructing the table is enough to find the cut row, before any block is asked for. Row 3 has
  // two cells, so its third counts as empty.
  EXPECT_THAT([&] { ScenarioTable{table}; },
              ThrowsMessage<rt::Error>(HasSubstr("scenarioData.txt, row 3: cell 3 is empty")));
}

}  // namespace
}  // namespace quonta::test
