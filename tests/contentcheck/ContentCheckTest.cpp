/*
 * Feeds small hand-made scripts, drawings and stage rows to the content checks and looks for the
 * expected message among the findings. The script cases start from one valid script and break it
 * with a single replacement, so each finding belongs to one change. The drawings are supplied by a
 * test::Drawings built for the case. Further findings beside the expected one are allowed, except
 * where a case demands none.
 */
#include <gmock/gmock.h>

#include "contentcheck/ArtCheck.h"
#include "contentcheck/ScriptCheck.h"
#include "contentcheck/StageCheck.h"
#include "support/Drawings.h"

namespace {

using namespace contentcheck;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The two talks match the blocks talk_1_1 and talk_1_2 of SCRIPT, and its item1 is the only item
// the stage has to give.
const quonta::StageRow STAGE{
    .tag = "KIOKU", .talk1Num = 2, .dogaNum = 1, .endBgmNo = 9, .itemNames = {"none"}};

// Builds a block of so many lines plus the end row. With 5 lines that is the tagged row, three
// filler rows and the row that carries `last`; fewer than 2 lines still gives two.
std::string block(const std::string& tag, int lines, const std::string& last = "-") {
  std::string text = tag + "\t猫\tにゃあ。\n";
  for (int i = 2; i < lines; ++i) text += "-\t猫\tにゃ。\n";
  return text + last + "\t猫\tなーお。\nend\t-\t-\n";
}

const std::string SCRIPT = block("scenario_1", 8, "item1") + block("talk_1_1", 2) +
                           block("talk_1_2", 2, "delay12") + block("scenario_2", 6, "kyakuExit") +
                           block("scenario_3", 5);

// The width of 105 holds five characters of size 20, and the height of 60 two rows of 30. Eleven
// characters therefore overflow, and in "あいうえお。" the full stop would begin the second row.
ScriptCheck windowOfTwoRowsOfFive() { return {{0, 0, 105, 60}, {.size = 20, .leading = 30}}; }

TEST(ScriptCheck, FindsEachBrokenRule) {
  EXPECT_THAT(windowOfTwoRowsOfFive().check(STAGE, {1}, SCRIPT), IsEmpty());
  struct Case {
    std::string from, to, finding;
  };
  for (const auto& [from, to, finding] : std::vector<Case>{
           {"scenario_3", "scenario_4", "scenario_3 is missing"},
           {"end\t-\t-\ntalk_1_1", "talk_1_1", "no end row"},
           {"\t猫\t", "\t\t", ":1: a row has three cells"},
           {"item1", "-", "no line gives item1"},
           {"item1", "item2", "not the script's to give"},
           {"delay12", "item1", "talk_1_2 cannot give an item"},
           {"-\t猫", "item1\t猫", "must be the last"},
           {"delay12", "kyakuExit", "valid once, in scenario_2"},
           {"delay12", "delay", "as delay24"},
           {"にゃあ。", "あいうえおかきくけこさ", "overflows the window"},
           {"にゃあ。", "あいうえお。", "cannot start"},
           {"にゃあ。", "あ##い##", "first ##"},
           {"にゃあ。", "牙", "lacks 牙"},
       }) {
    // Each case changes a fresh copy, and only at the first match. `from` must occur in SCRIPT, or
    // replace throws.
    std::string script = SCRIPT;
    script.replace(script.find(from), from.size(), to);
    EXPECT_THAT(windowOfTwoRowsOfFive().check(STAGE, {1}, script), Contains(HasSubstr(finding)));
  }
}

// The check remembers lines from call to call, so both scripts must go through the same object.
// The ten characters just fill the window and cause no finding of their own.
TEST(ScriptCheck, NoLineServesTwoStages) {
  auto scripts = windowOfTwoRowsOfFive();
  const std::string script = "scenario_1\t猫\tあいうえおかきくけこ\nend\t-\t-\n";
  scripts.check({.tag = "FIRST"}, {}, script);
  EXPECT_THAT(scripts.check(STAGE, {}, script), Contains("KIOKU.tsv:1: the line is also in FIRST.tsv"));
}

// The same blur passes on 8,100 square units and is too slow on 409,600, about fifty times the
// area.
TEST(ArtCheck, FindsArtThatIsEmptySlowOrUnsupported) {
  const std::string blur = R"(<filter id="f"><feGaussianBlur stdDeviation="3"/></filter>)";
  for (const auto& [art, finding] : std::map<std::string, std::string>{
           {blur + R"svg(<rect width="90" height="90" filter="url(#f)"/><text y="20">鍵</text>)svg", ""},
           {blur + R"svg(<rect width="640" height="640" filter="url(#f)"/>)svg", "too slow"},
           {R"(<rect width="9" height="9" fill="none"/>)", "draws nothing"},
           {"<defs/>", "is empty"},
           {"<text><textPath/></text>", "<textPath>"},
           {R"svg(<rect width="9" height="9" fill="var(--ink)"/>)svg", "var(--ink)"},
           {R"(<rect width="9" height="9" data-fame="2"/>)", "data-fame"},
           {R"(<text y="20">牙</text>)", "lacks 牙"},
           {R"(<defs><use href="#lost"/></defs>)", "#lost"},
       }) {
    const test::Drawings world({{"A_BMP", art}});
    const Findings findings = ArtCheck().check("A_BMP");
    // An empty expectation needs its own branch, because every finding contains the empty
    // substring.
    if (finding.empty()) {
      EXPECT_THAT(findings, IsEmpty());
    } else {
      EXPECT_THAT(findings, Contains(HasSubstr(finding)));
    }
  }
}

// Only the stage's own drawing exists, so everything else must be reported by name. BGM_SOTO_9
// follows from endBgmNo 9.
TEST(StageCheck, NamesEverythingThatAStageLacks) {
  const test::Drawings world({{"STAGE_KIOKU", "<g/>"}});
  const Findings findings = checkStageFiles(STAGE);
  for (const auto* missing :
       {"_kyaku2Scenario3MC", "HAKO_KIOKU.svg", "HINT_KIOKU_BMP", "ANS_KIOKU_BMP", "ITEM_KIOKU_1_BMP",
        "KIOKU_KAKUDAI_1_MC", "item 1 has no name", "BGM_SOTO_9", "walkthrough"}) {
    EXPECT_THAT(findings, Contains(HasSubstr(missing)));
  }
  EXPECT_THAT(checkSounds(), Contains(HasSubstr("SE_TAP.ogg")));
}

}  // namespace
