/*
 * Feeds short texts to the writer and compares, call by call or all at once, what the field then
 * shows. Texts go through start(), which clears the last one, and writeLoop() stands for one
 * frame.
 */
#include "screens/TextWrite.h"

#include <gtest/gtest.h>

#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace quonta {
namespace {

using enum TextWrite::Result;

/// A field of three rows of four characters.
class TextWriteTest : public testing::Test {
 protected:
  void start(std::string_view text) {
    writer.clearText();
    writer.addText(text);
    writer.writeStart();
  }
  // Stops at 100 calls, so a text that never appears fails its test and doesn't hang it.
  int framesUntilShown(const std::string& text) {
    int frames = 0;
    for (; field.text() != text && frames < 100; ++frames) writer.writeLoop();
    return frames;
  }

  // Members are built in this order: headless needs the storage path and writer needs the field.
  rt::TemporaryFolder storage;
  rt::Headless headless{rt::programFolder(), storage.path()};
  rt::TextField field{{0, 0, 90, 95}, {.size = 20, .leading = 30}};
  TextWrite writer{field, 24};
};

TEST_F(TextWriteTest, WritesACharacterAFrameAndThenRestsForFive) {
  start("あいう");
  for (const char* shown : {"あ", "あい", "あいう"}) {
    EXPECT_EQ(writer.writeLoop(), WRITING);
    EXPECT_EQ(field.text(), shown);
  }
  // Calls 4 to 8 are the rest of five frames, during which the writer still counts as started; the
  // ninth ends it.
  for (int frame = 4; frame < 9; ++frame) EXPECT_EQ(writer.writeLoop(), END_DELAY);
  EXPECT_TRUE(writer.isStart());
  EXPECT_EQ(writer.writeLoop(), ENDED);
  EXPECT_FALSE(writer.isStart());
}

TEST_F(TextWriteTest, BreaksWrapsAndScrolls) {
  // One leading break is dropped, Θ breaks like a newline, a break right after a full row adds no
  // empty one, and a fourth row pushes the first out.
  const std::pair<const char*, const char*> cases[]{
      {"\nあ", "あ"},
      {"\n\nあ", "\nあ"},
      {"あ\r\nいΘう", "あ\nい\nう"},
      {"あ\n\nい", "あ\n\nい"},
      {"あいうえおか", "あいうえ\nおか"},
      {"あいうえ\nお", "あいうえ\nお"},
      {"一\n二\n三\n四", "二\n三\n四"},
      {"<br>&", "<br>&"},
  };
  for (const auto& [text, shown] : cases) {
    start(text);
    writer.textAllWrite();
    EXPECT_EQ(field.text(), shown);
    EXPECT_TRUE(writer.getEndDelay());
  }
}

TEST_F(TextWriteTest, PacesByItsSpeedAndItsWaits) {
  writer.setWriteSpeed(2);
  writer.setMachi("、", 5);
  writer.setMachiNoDisp("＿", 4);
  writer.setMachiKai(3);
  struct Case {
    const char *text, *shown;
    int frames;
  };
  for (const auto& [text, shown, frames] : {Case{"あい", "あい", 2}, Case{"、い", "、い", 7},
                                            Case{"あ＿い", "あい", 7}, Case{"あ\nい", "あ\nい", 5}}) {
    start(text);
    // Writes the first character, so the frames counted are those up to the second: 2 at this
    // speed, and 2 + 5 = 7 after the comma.
    writer.writeLoop();
    EXPECT_EQ(framesUntilShown(shown), frames) << text;
  }
}

TEST_F(TextWriteTest, StylesWholePhrasesAcrossHiddenMarkers) {
  writer.setMachiNoDisp("＿", 0);
  writer.setColor("あい", "#cc3f2a", 30);
  // Across the hidden mark the phrase still matches and is 2 x 30 wide; with another second
  // character, or a line break inside it, the text keeps size 20.
  for (const auto& [text, width] : {std::pair{"あ＿い", 60}, {"あう", 40}, {"あ\nい", 20}}) {
    start(text);
    writer.textAllWrite();
    EXPECT_NEAR(field.textWidth(), width, 1) << text;
  }
}

TEST_F(TextWriteTest, NeitherAPauseNorAnOversizedCharacterHangsIt) {
  writer.setFontSize(200);
  start("あい");
  writer.writePause();
  // While paused this writes nothing and returns at once.
  writer.textAllWrite();
  EXPECT_EQ(field.text(), "");
  writer.writeResume();
  writer.textAllWrite();
  // At size 200 not even one character fits the width of 90, so each gets a row to itself.
  EXPECT_EQ(field.text(), "あ\nい");
}

}  // namespace
}  // namespace quonta
