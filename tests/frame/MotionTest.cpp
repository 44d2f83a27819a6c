/*
 * Drives MyMove and MyScroll frame by frame and compares positions and frame counts with exact
 * expectations. Motion calls play_loop by hand on a clip that belongs to no scene; Scroller feeds
 * pointer events to the stage and then lets the content glide until it rests. End functions write
 * to the fixture's log, which shows whether and in which order they ran.
 */
#include "frame/FrameFixture.h"
#include "frame/MyMove.h"
#include "frame/MyScroll.h"

namespace quonta::test {
namespace {

class Motion : public FrameTest {
 protected:
  int runToEnd() {
    int frames = 0;
    // The limit of 100 turns a motion that never ends into a wrong count instead of a hang.
    for (; move.isMoving() && frames < 100; ++frames) move.play_loop();
    return frames;
  }

  rt::Clip clip;
  MyMove move;
};

TEST_F(Motion, AStraightMoveEasesOntoItsEndPoint) {
  // The counts fit a move that keeps 0.8 of the remaining way per frame and lands once less than
  // one unit is left: 100 * 0.8^20 is 1.15, 100 * 0.8^21 is 0.92, hence 21. Even a distance of 0
  // takes a frame and calls its end function.
  for (const auto& [distance, frames] : {std::pair{100.0, 21}, {120, 22}, {0.5, 1}, {0, 1}}) {
    clip.setPosition({});
    move.moveSet(clip, 0, distance, 0.8, noting("end"));
    EXPECT_EQ(runToEnd(), frames);
    EXPECT_EQ(clip.y, distance);
    EXPECT_EQ(takeLog(), "end");
  }
  // The last case above left the clip at the origin, so one frame covers a fifth of (30, 40).
  move.moveSet(clip, 30, 40);
  move.play_loop();
  EXPECT_NEAR(rt::distance(clip.position(), {6, 8}), 0, 1e-9);
}

TEST_F(Motion, AFallBouncesAlongOneAxis) {
  const struct {
    rt::Point end;
    std::vector<int> framesOnGround;
  } cases[] = {{{50, 100}, {7, 13, 15, 16}}, {{0, -100}, {7, 13, 15, 16}}, {{-10, 0}, {2, 5, 6}}};
  for (const auto& c : cases) {
    clip.setPosition({});
    move.moveSetGravity(clip, c.end.x, c.end.y, "");
    std::vector<int> framesOnGround;
    for (int frame = 1; move.isMoving() && frame < 100; ++frame) {
      // Tested before the step, because the last step sets both coordinates of an end such as (50,
      // 100).
      EXPECT_TRUE(clip.x == 0 || clip.y == 0);
      move.play_loop();
      if (c.end.y != 0 ? clip.y == c.end.y : clip.x == c.end.x) framesOnGround.push_back(frame);
    }
    EXPECT_EQ(framesOnGround, c.framesOnGround);
    EXPECT_EQ(clip.position(), c.end);
  }
}

TEST_F(Motion, ARotationTakesWholeFrames) {
  // At 24 frames a second 0.8 seconds are 19.2 frames, run as 19, and 0.01 seconds still get one.
  // The angle is added and not wrapped: 350 + 90 stays 440.
  for (const auto& [seconds, frames] : {std::pair{0.5, 12}, {0.8, 19}, {0.01, 1}}) {
    clip.rotation = 350;
    move.moveRotationSet(clip, 90, seconds);
    EXPECT_EQ(runToEnd(), frames);
    EXPECT_EQ(clip.rotation, 440);
  }
}

TEST_F(Motion, OnlyAMotionThatEndsByItselfCallsItsEndFunction) {
  move.moveSet(clip, 10, 10, 0.8, noting("replaced"));
  // The clip is already at (0, 0), so this fall replaces the move before it but does not start,
  // and neither end function runs.
  move.moveSetGravity(clip, 0, 0, "", 5, noting("never started"));
  EXPECT_FALSE(move.isMoving());
  move.moveSet(clip, 10, 10, 0.8, noting("stopped"));
  // Stopping puts the clip on its end point without calling the end function.
  move.moveAllStop();
  EXPECT_EQ(clip.position(), (rt::Point{10, 10}));
  // The rotation begun inside the end function must outlive the move that called it; runToEnd then
  // carries on through both.
  move.moveSet(clip, 0, 0, 0.8, [this] { move.moveRotationSet(clip, 90, 0.5, noting("chained")); });
  runToEnd();
  EXPECT_EQ(takeLog(), "chained");
}

/// Twenty rows of 100 behind a view from y 200 to 700, so the content's y runs from -1300 to 200.
class Scroller : public FrameTest {
 protected:
  Scroller() {
    content.y = 200;
    content.setMask(&addBlock(scene, {0, 200, 500, 500}));
    for (int row = 0; row < 20; ++row) rows.push_back(&addBlock(content, {0, row * 100.0, 500, 100}));
    scroll.checkMySize();
    scroll.toUseDepthMeter(knob, track);
    scroll._start();
  }

  // No frame passes between these events. lastStep is the length of the final movement, which sets
  // the speed at release.
  void dragBy(double distance, double lastStep) {
    stage().pointerDown({100, 400});
    stage().pointerMove({100, 400 + distance - lastStep});
    stage().pointerMove({100, 400 + distance});
    stage().pointerUp({100, 400 + distance});
  }
  /// The number of frames in which the content moves.
  int runToRest() {
    for (int frames = 0;; ++frames) {
      const double before = content.y;
      scroll.play_loop();
      if (content.y == before || frames > 200) return frames;
    }
  }

  Scene& scene = openScene();
  rt::Clip& content = scene.add<rt::Clip>();
  rt::Clip& track = addBlock(scene, {550, 200, 40, 500});
  rt::Clip& knob = addBlock(scene, {550, 0, 40, 100});
  std::vector<rt::Clip*> rows;
  // Declared last, so the content exists before the scroller is built and outlives it.
  MyScroll scroll{content};
};

TEST_F(Scroller, TheContentFollowsOnceTheFingerHasMovedElevenUnits) {
  dragBy(-10.9, 0);
  EXPECT_EQ(content.y, 200);
  dragBy(-11, 0);
  EXPECT_EQ(content.y, 189);
}

TEST_F(Scroller, ItGlidesOnAndSpringsBack) {
  dragBy(100, 5);
  EXPECT_EQ(runToRest(), 15);
  EXPECT_EQ(content.y, 200);

  dragBy(100, 0.5);
  EXPECT_NEAR(runToRest(), 35, 1);
  EXPECT_NEAR(content.y, 201.6, 0.1);

  // Half of the range of 1500 puts the content at 200 - 750 = -550; the drag takes it to -600 and
  // the glide 136 further. Stopping only pauses that glide, which _start resumes.
  scroll.OrderDepth(0.5);
  dragBy(-50, -12);
  scroll._stop();
  EXPECT_EQ(runToRest(), 0);
  scroll._start();
  EXPECT_EQ(runToRest(), 49);
  EXPECT_NEAR(content.y, -600 - 136, 0.5);
}

TEST_F(Scroller, RowsOutOfViewAreHidden) {
  scroll.OrderDepth(0.5);
  scroll.play_loop();
  std::string shown;
  for (const rt::Clip* row : rows) shown += row->visible ? '#' : '.';
  // At -550 the view covers 750 to 1250 of the content. Row 13, which begins at 1300, still counts
  // as shown, while row 6, which ends at 700, does not.
  EXPECT_EQ(shown, ".......#######......");
}

TEST_F(Scroller, TheKnobShowsAndSetsThePlace) {
  scroll.play_loop();
  EXPECT_EQ(knob.y, 250);
  // The knob's centre travels from 250 to 650 and depth runs from 1 at the top to 0 at the bottom.
  // Dropped at 550.5, it gives (650 - 550.5) / 400, about 0.25. A depth of -0.1 is held at 0.
  app.headless().drag({560, 300}, {560, 550.5});
  EXPECT_NEAR(scroll.getNowPercent(), 0.25, 0.01);
  scroll.OrderDepth(-0.1);
  scroll.play_loop();
  EXPECT_EQ(knob.y, 650);
}

TEST_F(Scroller, ShortContentStaysPutWithItsKnobAtTheStart) {
  // Three rows make 300 units in a view of 500, so nothing can scroll. The finger still pulls the
  // content to 140, but it springs back, and the knob cannot be dragged away.
  for (std::size_t row = 3; row < rows.size(); ++row) rows[row]->removeFromParent();
  scroll.checkMySize();
  scroll.OrderDepth(0);
  dragBy(-60, -5);
  EXPECT_EQ(content.y, 140);
  runToRest();
  app.headless().drag({560, 300}, {560, 550.5});
  EXPECT_EQ(content.y, 200);
  EXPECT_EQ(knob.y, 250);
}

}  // namespace
}  // namespace quonta::test
