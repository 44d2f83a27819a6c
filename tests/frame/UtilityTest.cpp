/*
 * Covers the helpers for text, numbers, colours, links and clips, then the picture store. The
 * helper tests call static functions, with an App only where one is used. The Pictures tests write
 * a small package of SVG files into a temporary folder and look pictures up in it by name, since
 * both the fallback and the postponed drawing depend on which files exist.
 */
#include <set>

#include "frame/BitmapDataMaster.h"
#include "frame/FrameFixture.h"
#include "frame/MyUtil.h"
#include "frame/Sutility.h"
#include "frame/Tutility.h"

namespace quonta::test {
namespace {

using testing::ElementsAre;

// The table pins down the odd cases. Line breaks of all three kinds end a row, and leading empty
// lines are skipped. A later empty line ends the table, so "c" is lost, while a line of blanks
// gives an empty row. An empty cell ends its row. Blanks at the outer ends are trimmed, but the
// wide space is kept.
TEST(MyUtil, SplitsTextTables) {
  const std::pair<const char*, MyUtil::TextTable> cases[] = {
      {"\n\na\tb\rc\r\nd\n", {{"a", "b"}, {"c"}, {"d"}}},
      {"a\nb\n\nc", {{"a"}, {"b"}}},
      {"a\n  \nb", {{"a"}, {}, {"b"}}},
      {"a\t\tb\n\tc", {{"a"}, {}}},
      {" a \t　b ", {{"a ", "　b"}}},
      {" \r\n", {}},
  };
  for (const auto& [text, table] : cases)
    EXPECT_EQ(MyUtil::textFieldToArrayArray(text, "\t", 0, 0), table) << text;
  // Without the two zeros rows and cells count from 1, so index 0 is filled with an empty row and
  // an empty cell.
  EXPECT_EQ(MyUtil::textFieldToArrayArray("a,b", ","), (MyUtil::TextTable{{}, {"", "a", "b"}}));
}

TEST(MyUtil, GroupsNumbers) {
  // -123 guards against a separator right after the sign, and the last number does not fit into 32
  // bits.
  for (const auto& [number, text] : {std::pair{1e6, "1,000,000"},
                                     {999, "999"},
                                     {-123, "-123"},
                                     {-1234, "-1,234"},
                                     {128849018880, "128,849,018,880"}}) {
    EXPECT_EQ(MyUtil::numberFormat(number), text);
  }
}

// The fraction is cut off first and the rest wraps: 2^32 - 1 becomes -1 and so 1. For -2^31 the
// result is 2^31, which no signed 32-bit integer can hold.
TEST(Sutility, TheIntegerAbsoluteValueWrapsAt32Bits) {
  for (const auto& [x, result] :
       {std::pair{-3.7, 3.0}, {3.7, 3}, {0x1p32 + 5, 5}, {0x1p32 - 1, 1}, {-0x1p31, 0x1p31}}) {
    EXPECT_EQ(Sutility::single_abs(x), result);
  }
}

TEST(MyUtil, BrightnessReplacesTheTint) {
  rt::Clip clip;
  // Brightening by 0.5 scales by 1 - 0.5 and adds 0.5 * 255 = 127.5; darkening by 0.25 only scales
  // by 0.75. Had the second call built on the first, the factor would be 0.375.
  MyUtil::meidoChange(clip, 0.5);
  EXPECT_EQ(clip.colorTransform, (rt::ColorTransform{0.5, 0.5, 0.5, 127.5, 127.5, 127.5}));
  MyUtil::meidoChange(clip, -0.25);
  EXPECT_EQ(clip.colorTransform, (rt::ColorTransform{0.75, 0.75, 0.75, 0, 0, 0}));
}

TEST(MyUtil, RandomIntegersIncludeBothEnds) {
  App app;
  std::set<int> seen;
  // With four equally likely values, 200 draws miss a given one with a chance of 0.75^200, about 1
  // in 10^25.
  for (int i = 0; i < 200; ++i) seen.insert(MyUtil::xGetRandom(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

TEST(MyUtil, ServerPagesOpenOnlyIfThereIsAServer) {
  const auto opened = [](Settings settings) {
    App app(rt::DeviceKind::DESKTOP, std::move(settings));
    MyUtil::_review();
    MyUtil::_line_friend();
    // Returns a copy, as the app ends with this function.
    return app.platform().openedUrls;
  };
  EXPECT_THAT(opened({.domain = "app.test"}), ElementsAre("http://app.test/api_v1/review.php?app_id=164",
                                                          "http://app.test/qz-friend?164-banner"));
  EXPECT_THAT(opened({}), testing::IsEmpty());
}

TEST(Tutility, ReachesClipsInsidePlainContainers) {
  App app;
  rt::Container root;
  // The parent is a plain container that cannot play itself; the walk has to pass through it to
  // the clip and on to the clip's own child.
  auto& clip = root.add<rt::Container>().add<rt::Clip>("Loading");
  Tutility::_playAllClips(root);
  EXPECT_TRUE(clip.isPlaying() && clip.child("_in").isPlaying());
  Tutility::_stopAllClips(root);
  EXPECT_FALSE(clip.isPlaying() || clip.child("_in").isPlaying());
}

/// A package with one red box, twice as wide as high, one box that is broken, and two pictures.
class Pictures : public testing::Test {
 protected:
  std::string writePackage() {
    const auto write = [this](const std::string& name, const std::string& viewBox, const std::string& body) {
      rt::writeFile(package.path() + "/assets/" + name + ".svg",
                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + body + "</svg>");
    };
    // The closed box lies off centre, and a blue part fills the whole view, so a picture that drew
    // more than the closed box would show it.
    write("HAKO_RED", "-320 -330 640 660",
          "<g data-name='_hakoCloseMC' transform='translate(40 90)'>"
          "<rect x='-200' y='-50' width='400' height='200' fill='#f00'/></g>"
          "<rect data-name='_gimic1MC' x='-320' y='-330' width='640' height='660' fill='#00f'/>");
    write("HAKO_BROKEN", "0 0 1 1", "<g");
    write("HAKO_GRAY_BROKEN_BMP", "0 0 20 20", "");
    write("HAKO_DUMMY_BMP", "0 0 10 10", "");
    return package.path();
  }

  rt::TemporaryFolder package;
  // Members are built in this order: writePackage needs the folder, and the files must exist
  // before the pictures are looked up.
  rt::Headless headless{writePackage(), package.path()};
  BitmapDataMaster pictures;
};

TEST_F(Pictures, AreSharedWithinAGroupAndOnlyBoxesHaveAFallback) {
  const std::string name = "HAKO_GRAY_BROKEN_BMP";
  EXPECT_EQ(pictures.getHakoBmp(name)->width(), 20);
  EXPECT_EQ(pictures.getItemBmp(name), pictures.getItemBmp(name));
  EXPECT_NE(pictures.getItemBmp(name), pictures.getHakoBmp(name));
  EXPECT_EQ(pictures.getItemBmp("ITEM_NONE_1_BMP"), nullptr);
  // A box without a file gets the dummy, 10 wide, and repeated lookups share it; a missing item
  // gives null.
  EXPECT_EQ(pictures.getHakoBmp("HAKO_NONE_BMP")->width(), 10);
  EXPECT_EQ(pictures.getHakoBmp("HAKO_NONE_BMP"), pictures.getHakoBmp("HAKO_NONE_BMP"));
}

TEST_F(Pictures, OfBoxesAreDrawnFromTheClosedBoxWhenFirstShown) {
  const auto colour = pictures.getHakoBmp("HAKO_RED_BMP")->image();
  // The two red points lie just inside opposite corners of a box centred near (110, 110), wherever
  // it stood in the file. (110, 50) lies above it and stays empty.
  EXPECT_EQ(colour->at(8, 62), 0xffff0000);
  EXPECT_EQ(colour->at(211, 158), 0xffff0000);
  EXPECT_EQ(colour->at(110, 50), 0);

  const auto gray = pictures.getHakoBmp("HAKO_GRAY_RED_BMP")->image();
  const std::uint32_t pixel = gray->at(110, 110);
  EXPECT_EQ(pixel >> 24, 0xff);
  EXPECT_EQ(pixel >> 16 & 0xff, pixel >> 8 & 0xff);
  EXPECT_EQ(gray->at(110, 50), 0);

  // The lookup succeeds even for a malformed file, because parsing waits until the image is asked
  // for.
  const auto broken = pictures.getHakoBmp("HAKO_BROKEN_BMP");
  EXPECT_ANY_THROW(broken->image());
}

}  // namespace
}  // namespace quonta::test
