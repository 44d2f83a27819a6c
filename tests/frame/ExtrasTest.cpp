/*
 * Pins down the exact results of the helpers in Utility, MyUtil, Sutility and Tutility, from
 * number formats and sorting to pictures, sharing and the login bonus. Plain conversions are
 * compared with literal results. Tests that involve dates, drawing, the clipboard or saved data
 * start an App first and look at what the call left there.
 */
#include "data/MySqlLite.h"
#include "frame/FrameFixture.h"
#include "frame/extras/MyUtilExtras.h"
#include "frame/extras/SutilityApp.h"
#include "frame/extras/SutilityExtras.h"
#include "frame/extras/SutilityText.h"
#include "frame/extras/TutilityExtras.h"
#include "frame/extras/UtilityExtras.h"

namespace quonta::test {
namespace {

using testing::ElementsAre;

// Among the rules these cases fix: getCommaString groups positive numbers only; formatZero pads
// the whole part to the width but also cuts it, so 12345 at width 3 gives "345"; secHenkan drops
// full hours, so 3725 seconds, 1 hour 2 minutes 5 seconds, give "02:05"; and numberFormatJP fills
// lower groups to four digits and stops at its largest number.
TEST(Extras, Texts) {
  // Money gets one letter for each factor of 1000, starting with A. Decimals are cut to three, so
  // 1050500 is 1.0505 million and gives "1.050C"; the Marume form rounds, turning 1.2995 into
  // 1.300 instead of 1.299. 999999.5 moves up to "1C", and what exceeds Z stays at "999.999Z".
  const std::pair<std::string, const char*> cases[] = {
      {Tutility::getCommaString(1234567), "1,234,567"},
      {Tutility::getCommaString(-1234), "-1234"},
      {MyUtil::formatZero(-7.25, 3), "-007.25"},
      {MyUtil::formatZero(12345, 3), "345"},
      {MyUtil::numberFormatJP(100006789), "1億0000万6789"},
      {MyUtil::numberFormatJP(1e16), "9999兆9999億9999万9999"},
      {MyUtil::Han2Zen("第09箱a"), "第０９箱a"},
      {MyUtil::secToArray(360000)[0], "100"},
      {Utility::numberFormat_precise(1234.5678), "1,234.5678"},
      {Sutility::secHenkan(3725), "02:05"},
      {Sutility::secHenkan(-4), "00:00"},
      {Sutility::getMoneyStringText(12.34567), "12.345A"},
      {Sutility::getMoneyStringText(1000), "1B"},
      {Sutility::getMoneyStringText(1050500), "1.050C"},
      {Sutility::getMoneyStringText(999999.5), "1C"},
      {Sutility::getMoneyStringText(1e80), "999.999Z"},
      {Sutility::getMoneyString(1299.5), "1.299 <font color=\"#E27C4E\">B</font>"},
      {Sutility::getMoneyStringMarume(1299.5), "1.300 <font color=\"#E27C4E\">B</font>"},
      {Sutility::changeMoziSize("鍵Key", 1), "鍵key"},
      {Sutility::kaigyo_henkan("あ@い＠う"), "あ\rい\rう"},
      {Sutility::trimingText_mozisu("あいうえ", 3), "あいう…"},
      {Sutility::trimingText_mozisu("あいう", 3), "あいう"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
}

TEST(Extras, NumbersAndLists) {
  // Halves round away from zero.
  EXPECT_EQ(Sutility::ketaMarume_str("-1.25", 1), -1.3);
  EXPECT_EQ(Sutility::getKeta(-1000), 4);
  // Texts compare by UTF-16 units. The first character begins with the surrogate D842, which is
  // below FF01, although its code point 20BB7 is the higher one.
  EXPECT_LT(Sutility::VectorSortString("𠮷", "！"), 0);
  EXPECT_LT(Sutility::VectorSortString("ab", "abc"), 0);
  // Trailing digits compare as a number, so 9 comes before 10, but the text before them decides
  // first.
  EXPECT_LT(Sutility::VectorSortSerialNumberString("box9", "box10"), 0);
  EXPECT_GT(Sutility::VectorSortSerialNumberString("key9", "box10"), 0);
  EXPECT_THAT(Sutility::getUniqueArray({"b", "a", "b"}), ElementsAre("b", "a"));
  EXPECT_THAT(MyUtil::textFieldToArray(" a,,b", ",", 0), ElementsAre("a", "", "b"));
  EXPECT_THAT(MyUtil::textFieldToArray(" a,,b", ","), ElementsAre("", "a"));
  // A quarter turn clockwise: the first column, read from the bottom, becomes the first row. The
  // Reverse form turns the other way.
  EXPECT_EQ(Utility::around2dArray({{1, 2, 3}, {4, 5, 6}}), (Utility::Grid{{4, 1}, {5, 2}, {6, 3}}));
  EXPECT_EQ(Utility::around2dArrayReverse({{1, 2, 3}, {4, 5, 6}}), (Utility::Grid{{3, 6}, {2, 5}, {1, 4}}));
}

TEST(Extras, CurvesDatesAndShuffling) {
  App app;
  const auto even = Sutility::QuadraticBezPoint({0, 0}, {50, 100}, {100, 0}, 0.5);
  // Thirteen points make twelve steps, so index 6 is the middle of the curve: x is 0.5 * 50 + 0.25
  // * 100 = 50 and y is 0.5 * 100 = 50.
  ASSERT_EQ(even.size(), 13);
  EXPECT_EQ(even[6], (rt::Point{50, 50}));
  EXPECT_EQ(Sutility::QuadraticBezPoint_Accel({0, 0}, {50, 100}, {100, 0}).size(), 30);
  // The year goes on counting in Heisei, as the year minus 1988: 2027 gives 39.
  EXPECT_EQ(Sutility::getDayDataTXT(true)[0], "平成39年");
  const std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_THAT(Utility::shuffle(list),
              testing::AllOf(testing::UnorderedElementsAreArray(list), testing::Ne(list)));
}

TEST(Extras, ClipsAndPictures) {
  App app;
  rt::Clip clip;
  auto& low = addBlock(clip, {0, 10, 10, 10}, 0x0000ff);
  auto& other = addBlock(clip, {10, 10, 10, 10}, 0x00ff00);
  auto& high = addBlock(clip, {0, 0, 10, 10}, 0xff0000);
  // The two listed clips trade the child positions they already hold, 0 and 2, so that the higher
  // one on the screen comes first. The clip between them keeps position 1.
  Utility::sortY({&low, &high}, clip);
  EXPECT_THAT((std::vector{clip.getChildIndex(high), clip.getChildIndex(other), clip.getChildIndex(low)}),
              ElementsAre(0, 1, 2));

  // Four tiles of 10 by 10, numbered row by row, so tile 2 is the lower left with the blue block
  // and tile 3 the lower right with the green one.
  const auto tiles = Utility::mcSlicer(clip, 20, 20, 2, 2);
  EXPECT_EQ(tiles[2]->position(), (rt::Point{0, 10}));
  EXPECT_EQ(tiles[2]->bitmapData->image()->at(5, 5), 0xff0000ff);
  // Gray is the plain mean of the three channels: 255 / 3 = 85, which is 0x55.
  EXPECT_EQ(Sutility::grayscale_filter(*tiles[3]->bitmapData)->image()->at(5, 5), 0xff555555);
  // The right half at double size, 20 by 40 pixels. Pixel (15, 5) is the clip's point (17.5, 2.5),
  // where nothing is drawn, and comes out opaque black.
  const auto snapshot = MyUtil::clipToBitmapData(clip, {10, 0, 10, 20}, 2)->image();
  EXPECT_EQ(snapshot->at(15, 5), 0xff000000);
  EXPECT_EQ(snapshot->at(15, 35), 0xff00ff00);

  rt::Shape sector;
  // Angles run from the x axis towards positive y, so (5, -5) lies outside. (9, 9) has the right
  // angle but is about 12.7 from the center, beyond the radius of 10.
  Tutility::ougiCircle(sector, {0, 0}, 10, 0, 90, {}, {});
  EXPECT_TRUE(sector.shapeContains({5, 5}));
  EXPECT_FALSE(sector.shapeContains({5, -5}) || sector.shapeContains({9, 9}));
}

TEST(Extras, FieldsAndSharing) {
  App app(rt::DeviceKind::DESKTOP, {.domain = "app.test"});
  rt::TextField field({0, 0, 120, 40});
  MyUtil::setShare(field, "");
  MyUtil::copyShare(field);
  EXPECT_EQ(app.platform().clipboard, "クオンタ\nアプリ→http://app.test/qz-quon\n");
  // The message has to be percent-encoded as UTF-8: a bare "&" would end the parameter in the
  // address.
  MyUtil::_fb("あ &");
  EXPECT_THAT(app.platform().openedUrls,
              ElementsAre("http://app.test/api_v1/fb.php?app_id=164&fb_ins=1&in_msg=%E3%81%82%20%26"));

  // Too long for the width of 120, so characters are cut from the end until the rest fits together
  // with the dots.
  field.setText("あいうえおかきくけこ");
  Sutility::trimmingText(field);
  EXPECT_THAT(field.text(), AllOf(testing::StartsWith("あいう"), testing::EndsWith("...")));
  EXPECT_LE(field.textWidth(), 120);
}

TEST(Extras, LoginBonusAndCamera) {
  App app;
  EXPECT_TRUE(Sutility::getLoginBounus(app.main()));
  // The date of the bonus lives in the save data. Without this flush the restart would lose it and
  // the bonus would be granted again.
  app.main().so->flush();
  app.restart();
  EXPECT_FALSE(Sutility::getLoginBounus(app.main()));
  app.leaveFor(24 * 3600);
  EXPECT_TRUE(Sutility::getLoginBounus(app.main()));
  // The first element has counted both granted bonuses; the refused call in between did not raise
  // it.
  EXPECT_EQ(app.main().so->data["last_login"].at(0).toInt(), 2);

  EXPECT_TRUE(Sutility::toru_camera(rt::Clip(), {}, 8, 8, "photo.png"));
  // The file has to begin with the PNG signature, not just carry the extension.
  EXPECT_THAT(rt::readFile(app.storageDir() + "/photo.png").value(), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace quonta::test
