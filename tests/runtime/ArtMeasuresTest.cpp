/*
 * Checks that the measures looked up in the art table agree with those taken from the drawings
 * themselves. The first two tests go through the game's own package and the table in it. The
 * fixture instead draws three small pieces and writes a table beside them, which lets it plant
 * false or damaged entries. Lookups and keys both start from an art's MEASURE markup, so art and
 * table entry meet only if that markup is the same.
 */
#include <gmock/gmock.h>

#include "artmeasures/Measuring.h"
#include "runtime/Files.h"
#include "runtime/clip/ClipDef.h"
#include "support/Drawings.h"

namespace {

using rt::ArtDef;
using rt::ArtMeasures;

// Looks at the top level only, not into groups or nested clips, and throws when it finds nothing.
// The reference is borrowed from the clip, so the definition has to stay alive while it is used.
const ArtDef& firstArt(const rt::ClipDef& clip) {
  for (const rt::Placement& placement : clip.placements) {
    if (const auto* art = std::get_if<std::shared_ptr<const ArtDef>>(&placement.content)) return **art;
  }
  throw std::logic_error(clip.source + " holds no art");
}

// Compares without tolerance, since the table has to give back the very same numbers.
void expectSame(const ArtDef::Measures& actual, const ArtDef::Measures& expected) {
  EXPECT_EQ(actual.bounds, expected.bounds);
  EXPECT_EQ(actual.margin, expected.margin);
}

// Goes down into nested clips and groups, depth first. Art that is placed twice is listed twice,
// and the shared pointers keep the pieces alive after their definitions are let go.
void collect(const std::vector<rt::Placement>& placements, std::vector<std::shared_ptr<const ArtDef>>& into) {
  for (const rt::Placement& placement : placements) {
    if (const auto* art = std::get_if<std::shared_ptr<const ArtDef>>(&placement.content))
      into.push_back(*art);
    if (const auto* clip = std::get_if<std::shared_ptr<const rt::ClipDef>>(&placement.content))
      collect((*clip)->placements, into);
    if (const auto* group = std::get_if<rt::Placement::Group>(&placement.content))
      collect(group->placements, into);
  }
}

TEST(ArtMeasures, ThePackagesTableHoldsWhatMeasuringTheGamesArtGivesBitForBit) {
  rt::Headless world(rt::programFolder(), "");
  const ArtMeasures& table = world.runtime.artMeasures();
  ASSERT_GT(table.size(), 1000u);
  std::vector<std::shared_ptr<const ArtDef>> pieces;
  for (const char* name : {"GameScene", "ItemPop", "TitleScene"})
    collect(world.runtime.library.definition(name)->placements, pieces);
  // Makes sure that a piece with text was among those compared; otherwise the test could pass on
  // shapes alone.
  bool text = false;
  for (const auto& piece : pieces) {
    const ArtDef::Markup markup = piece->markup(ArtDef::Purpose::MEASURE);
    const auto known = table.find(markup);
    // Has to end the test on a miss, because the next line dereferences the result.
    ASSERT_TRUE(known) << piece->source();
    expectSame(*known, ArtDef::measure(markup, piece->source()));
    text |= markup.body.find("<text") != std::string::npos;
  }
  EXPECT_TRUE(text);
}

// Every piece of every clip, not a sample: the tool must not skip a piece it takes for one already measured.
TEST(ArtMeasures, ThePackagesTableHoldsEveryPieceOfTheGamesArt) {
  rt::Headless world(rt::programFolder(), "");
  const ArtMeasures& table = world.runtime.artMeasures();
  std::vector<std::shared_ptr<const ArtDef>> pieces;
  for (const std::string& name : world.runtime.library.names()) {
    // Lets go of the previous clip's pieces, so only one clip's art is held at a time.
    pieces.clear();
    collect(world.runtime.library.definition(name)->placements, pieces);
    for (const auto& piece : pieces)
      EXPECT_TRUE(table.find(piece->markup(ArtDef::Purpose::MEASURE))) << name << " in " << piece->source();
  }
}

struct ArtMeasuresTest : testing::Test, test::Drawings {
  ArtMeasuresTest()
      : Drawings({{"Known", R"(<rect x="10" y="20" width="30" height="40" fill="#f00"/>)"},
                  {"Unknown", R"(<circle cx="50" cy="50" r="25" fill="#00f"/>)"},
                  {"Glow", R"svg(<filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>
                              <rect x="5" y="5" width="20" height="20" filter="url(#soft)"/>)svg"}}) {}

  const ArtDef& art(std::string_view name) { return firstArt(*headless.runtime.library.definition(name)); }
  ArtMeasures::Key keyOf(std::string_view name) {
    return ArtMeasures::keyOf(art(name).markup(ArtDef::Purpose::MEASURE));
  }
  // Tests call this before they ask for any bounds, so that the art meets the table when it is
  // first measured.
  void writeTable(const std::string& text) { rt::writeFile(package.path() + "/artmeasures.txt", text); }
};

TEST_F(ArtMeasuresTest, ArtIsTakenFromTheTableAndWhatItLacksIsMeasured) {
  // Differs on purpose from the real bounds of 10, 20, 30, 40: getting these numbers back proves
  // that they came from the table.
  const ArtDef::Measures planted{{1, 2, 3, 4}, 5};
  writeTable(ArtMeasures::format({{keyOf("Known"), planted}}));
  expectSame({art("Known").bounds(), art("Known").margin()}, planted);
  // Measured from the circle, as the table has no entry for it: 50 - 25 = 25 for the corner, twice
  // 25 for the size.
  EXPECT_EQ(art("Unknown").bounds(), (rt::Rect{25, 25, 50, 50}));
}

TEST_F(ArtMeasuresTest, TheToolsTableReadsBackExactly) {
  const ArtMeasures::Entries made = artmeasures::measureAll(headless.runtime.library, 2);
  ASSERT_EQ(made.size(), 3u);
  // A table that format has just written must not have a single line reported as damaged.
  EXPECT_EQ(ArtMeasures::parse(ArtMeasures::format(made), [](int line) { ADD_FAILURE() << line; }), made);
  EXPECT_GT(made.at(keyOf("Glow")).margin, 0);
  for (const char* name : {"Known", "Unknown", "Glow"})
    expectSame(made.at(keyOf(name)), ArtDef::measure(art(name).markup(ArtDef::Purpose::MEASURE), name));
}

TEST_F(ArtMeasuresTest, DamagedLinesAreLeftOutAndReported) {
  const ArtMeasures::Entries planted{{keyOf("Known"), {{1, 2, 3, 4}, 0}}};
  const std::string table = ArtMeasures::format(planted);
  // Drops the heading, the first line that format writes, and leaves the one entry with its line
  // end.
  const std::string good = table.substr(table.find('\n') + 1);
  // A line cut off after 30 characters, a made-up one, one whose key starts with letters that are
  // no hex digits, and one with a different ending.
  const std::vector<std::string> damaged{good.substr(0, 30) + "\n", "0123 4 1p+0 1p+0 1p+0 1p+0 0p+0 7\n",
                                         "zz" + good.substr(2), good.substr(0, good.size() - 4) + "0x1\n"};
  for (const std::string& line : damaged) {
    std::vector<int> reported;
    EXPECT_EQ(
        ArtMeasures::parse("# heading\n" + line + good, [&](int number) { reported.push_back(number); }),
        planted);
    EXPECT_THAT(reported, testing::ElementsAre(2)) << line;
  }
  std::vector<std::string> log;
  const auto listening =
      headless.runtime.onDebugLog.connect([&](const std::string& line) { log.push_back(line); });
  writeTable("garbage\n");
  // With no usable entry the art is measured after all, and the log tells of the damage.
  EXPECT_EQ(art("Known").bounds(), (rt::Rect{10, 20, 30, 40}));
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("damaged")));
}

}  // namespace
