/*
 * Plays pointer gestures on a block in a blank scene and checks from the fixture's log which
 * handlers ran, and in which order. Handlers do not run inside the pointer event but in a
 * following frame, so perform ends with a frame before it takes the log. Listeners set with
 * MyClickManager answer presses, releases, moves and roll-outs; ButtonManager adds shrinking and a
 * pause between presses.
 */
#include <array>

#include "frame/ButtonManager.h"
#include "frame/FrameFixture.h"
#include "frame/MyClickManager.h"

namespace quonta::test {
namespace {

constexpr rt::Rect AREA{100, 100, 200, 100};
// The halves matter: a press at (150, 120) brings no move call while the pointer rests, but a
// press here does in the next frame.
constexpr rt::Point ON{150.5, 120.5};
constexpr rt::Point OFF{500, 900};

class Input : public FrameTest {
 protected:
  /// "d" and "u" press and release, "+" and "-" move onto the block and off it, and "f" is a frame.
  std::string perform(std::string_view gesture) {
    // Press and release happen wherever the pointer is, so a gesture without "+" or "-" acts at
    // the place where the last one left off.
    for (const char action : gesture) {
      if (action == '+' || action == '-') stage().pointerMove(action == '+' ? ON : OFF);
      if (action == 'd') stage().pointerDown(stage().pointer());
      if (action == 'u') stage().pointerUp(stage().pointer());
      if (action == 'f') app.step();
      app.wait(1);
    }
    app.step();
    return takeLog();
  }

  // A click and a release both write R, so "pro" can show two of them for one gesture.
  void listen(char kind) {
    if (kind == 'c') clicks.addEventListener(block, noting("R"));
    if (kind == 'p') clicks.addEventListenerDown(block, noting("P"));
    if (kind == 'b') clicks.addEventListenerDownUp(block, noting("P"), noting("R"));
    if (kind == 'r') clicks.addEventListenerUP(block, noting("R"));
    if (kind == 'o') clicks.addEventListenerOut(block, noting("O"));
    if (kind == 'm') clicks.addEventListenerMove(block, noting("D"));
  }

  // Has to come before the block and the managers, as it waits until the scene is there and
  // empties the log.
  Scene& scene = openScene();
  rt::Clip& block = addBlock(scene, AREA);
  MyClickManager& clicks = *app.main().myClickManager;
  ButtonManager& buttons = *app.main().buttonManager;
};

TEST_F(Input, EachKindOfHandlerAnswersItsGestures) {
  // A plain tap, a release outside, a press outside with a release on the block, and a tap that
  // leaves and returns. Registration order matters: with "pc" the press answers alone, with "rp"
  // the release does.
  constexpr std::array GESTURES{"+dfu", "+df-u", "-df+u", "+df-+u"};
  // Click, press, both, release, roll-out and move, in the order of their registration.
  const std::pair<std::string_view, std::array<const char*, 4>> cases[] = {
      {"c", {"R", "", "", ""}},        {"p", {"P", "P", "", "P"}},         {"b", {"PR", "P", "", "P"}},
      {"bo", {"PR", "PO", "", "PO"}},  {"pro", {"PRR", "PO", "R", "POR"}}, {"r", {"R", "", "R", "R"}},
      {"bm", {"PDR", "PD", "", "PD"}}, {"bmo", {"PDR", "PDO", "", "PDO"}}, {"pc", {"P", "P", "", "P"}},
      {"rp", {"R", "", "R", "R"}},     {"mo", {"D", "D", "", "D"}},
  };
  for (const auto& [kinds, calls] : cases) {
    // Takes away the handlers of all kinds, or those of the previous case would answer too.
    clicks.removeEventListener(block);
    for (const char kind : kinds) listen(kind);
    for (std::size_t i = 0; i < GESTURES.size(); ++i) {
      EXPECT_EQ(perform(GESTURES[i]), calls[i]) << kinds << " " << GESTURES[i];
    }
  }
}

TEST_F(Input, HandlersRunAfterTheEventInnermostFirstWhileTheirObjectLives) {
  clicks.addEventListenerDown(scene, noting("scene "));
  clicks.addEventListenerDown(block, noting("block "));
  stage().pointerDown(ON);
  EXPECT_EQ(takeLog(), "");
  // Too late for the press that has already happened: its handler still runs in the next frame.
  clicks.removeEventListener(block);
  EXPECT_EQ(perform("u"), "block scene ");

  clicks.addEventListenerDown(block, noting("block "));
  stage().pointerDown(ON);
  // Unlike removing the listener, removing the object itself drops its waiting call, while that of
  // the scene still runs.
  block.removeFromParent();
  EXPECT_EQ(perform("u"), "scene ");
}

TEST_F(Input, KeysBelongToTheTargetAndOutliveTheContainersHandlers) {
  rt::Clip& inner = addBlock(block, {0, 0, 100, 100});
  clicks.addEventListener(block, [&](const auto& event) { note(std::to_string(clicks.getKey(event))); });
  clicks.setKey(block, 7);
  // The key is looked up on the object that was hit. That is the inner clip, which has none, so
  // the answer is 0. Once mouseChildren is off, the block itself is the target.
  EXPECT_EQ(perform("+du"), "0");
  block.mouseChildren = false;
  EXPECT_EQ(perform("+du"), "7");

  clicks.setKey(inner, 8);
  // Clears the keys of the clips inside the block as well, but leaves the block's own.
  clicks.removeEventListenerAll(block);
  EXPECT_EQ(perform("+du"), "");
  EXPECT_EQ(clicks.getKey({block}), 7);
  EXPECT_EQ(clicks.getKey({inner}), 0);
}

TEST_F(Input, ADragTicksOffThePressPointUntilItIsSuspendedOrRemoved) {
  listen('m');
  stage().pointerDown({150, 120});
  EXPECT_EQ(perform("f"), "");
  // The pointer has now left the press point by half a unit, and both frames of this gesture bring
  // a call, the "f" and the closing one.
  EXPECT_EQ(perform("+f"), "DD");
  // Leaving the app ends the drag, so neither the next frame nor the release writes anything.
  app.leaveFor(1);
  EXPECT_EQ(perform("fu"), "");

  clicks.removeEventListener(block);
  clicks.addEventListenerMove(block, [&](const rt::PointerEvent& event) {
    // The handler removes itself while it is running. The drag must cope with that and not call it
    // again in the second frame.
    clicks.removeEventListener(block);
    EXPECT_EQ(event.local, (rt::Point{50.5, 20.5}));
    note("once");
  });
  EXPECT_EQ(perform("+dffu"), "once");
}

TEST_F(Input, APressChangesTheBrightnessUnlessTheObjectIsClear) {
  listen('c');
  clicks.setDownMeido(block, -0.5);
  perform("+d");
  // The change is added to the normal brightness of 1: 1 - 0.5 = 0.5.
  EXPECT_EQ(block.colorTransform.redMultiplier, 0.5);
  EXPECT_TRUE(clicks.is_down(block));
  // Ends the press, so the release that follows no longer counts as a click.
  EXPECT_TRUE(clicks.downCancel(block));
  EXPECT_EQ(perform("u"), "");
  block.alpha = 0;
  perform("d");
  // The color is back to normal after the cancelled press, and pressing the fully transparent
  // block does not change it.
  EXPECT_EQ(block.colorTransform, rt::ColorTransform{});
}

TEST_F(Input, AButtonShrinksAroundItsHitAreaAndReturnsToItsOwnScale) {
  block.setScale(2);
  buttons.addEventListenerDownUp(
      block, [&](const auto& event) { note(std::to_string(clicks.getKey(event))); }, 0.9, 3);
  // The button adds its hit area as the last child. While the button shrinks to 2 * 0.9 = 1.8,
  // this area must keep its width on the stage, or a press near the edge would slip off.
  const rt::DisplayObject& hitArea = *block.children().back();
  const double width = hitArea.globalBounds().width;
  for (const auto& [end, calls] : {std::pair{"u", "3"}, {"-+u", ""}}) {
    // Lets the pause after the registration or the last press pass, so that the next press is
    // accepted.
    app.wait(100);
    perform("+d");
    EXPECT_DOUBLE_EQ(block.scaleY, 1.8);
    EXPECT_NEAR(hitArea.globalBounds().width, width, 1e-9);
    EXPECT_EQ(perform(end), calls);
    EXPECT_EQ(block.scaleY, 2);
  }
  buttons.removeEventListenerAll(block);
  // Without this wait the silence could come from the pause between presses and not from the
  // removal.
  app.wait(100);
  EXPECT_EQ(perform("+du"), "");
}

TEST_F(Input, AButtonRefusesAPressWithin100MillisecondsOfTheLast) {
  buttons.addEventListenerDownUpLowerStandard(block, noting("A"));
  const auto tapThenWait = [&](double milliseconds) {
    // This point lies outside AREA, yet a button registered in this way answers there.
    stage().pointerDown({10, 10});
    stage().pointerUp({10, 10});
    app.wait(milliseconds);
    return takeLog();
  };
  EXPECT_EQ(tapThenWait(200), "") << "right after its registration";
  EXPECT_EQ(tapThenWait(99), "A");
  // Refused, since 99 milliseconds have passed since the accepted press. A gap of exactly 100 is
  // enough, as the last two taps show.
  EXPECT_EQ(tapThenWait(200), "");
  EXPECT_EQ(tapThenWait(100), "A");
  EXPECT_EQ(tapThenWait(100), "A");
}

}  // namespace
}  // namespace quonta::test
