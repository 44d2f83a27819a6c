/*
 * Follows scene changes frame by frame, from the closing of the loading doors through the swap
 * behind them to the start of the new scene. The fixture's log records what each scene goes
 * through, so a test can check order as well as timing. The Loading tests at the end look at drawn
 * pixels and at the counters of the raster cache instead.
 */
#include <algorithm>

#include "frame/FrameFixture.h"
#include "frame/Loading.h"
#include "runtime/Error.h"
#include "runtime/render/RasterCache.h"

namespace quonta::test {
namespace {

using enum SceneId;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SceneChange : public FrameTest {
 protected:
  int framesUntilStart() {
    return framesUntil([this] { return scenes().getStartScene() != nullptr; });
  }
};

TEST_F(SceneChange, TheTitleStartsInTheEleventhFrame) {
  app.step(7);
  EXPECT_EQ(takeLog(), "");
  app.step(3);
  EXPECT_EQ(takeLog(), "title.new ");
  // The clip counts its frames from 1, so ten steps show frame 11.
  EXPECT_EQ(scenes().loading->currentFrame(), 11);
  app.step();
  EXPECT_EQ(takeLog(), "title.start ");
  EXPECT_EQ(framesUntil([this] { return !scenes().isLoading(); }), 7);
}

TEST_F(SceneChange, LaterChangesWaitForFourFifthsOfASecondsFrames) {
  openScene();
  // Four fifths of 24 are 19.2, rounded up to 20. The start follows in the frame after the wait,
  // hence the added one.
  for (const auto& [fps, needed] : {std::pair{24, 20}, {30, 24}, {60, 48}}) {
    app.main().fps = fps;
    app.runtime().loop.setFrameRate(fps);
    app.step();
    scenes().toScene(SELECT);
    EXPECT_EQ(framesUntilStart(), needed + 1) << fps;
  }
}

TEST_F(SceneChange, TheOldSceneStopsAtOnceAndGoesWhenCovered) {
  const rt::Weak<Scene> title = openScene();
  scenes().toScene(SELECT);
  EXPECT_EQ(takeLog(), "title.remove ");
  sceneFrames = 0;
  // Seven frames close the doors; the eighth deletes the old scene and creates the next one. No
  // scene frame runs in all that time.
  app.step(7);
  EXPECT_TRUE(title && title->isShown());
  app.step();
  EXPECT_FALSE(title);
  EXPECT_EQ(takeLog(), "title.delete select.new ");
  // The last child is drawn on top, so the new scene has to be inserted beneath the doors.
  EXPECT_EQ(app.main().children().back(), scenes().loading);
  EXPECT_EQ(sceneFrames, 0);
}

TEST_F(SceneChange, ASlowDeviceGetsItsSceneAfterThreeRunningSeconds) {
  openScene();
  app.runtime().loop.setFrameRate(10);
  app.step();
  scenes().toScene(SELECT);
  // The 20 frames would take two seconds here, too slow to count. Three seconds at 10 frames each
  // make 30, and the start comes in the next.
  EXPECT_NEAR(framesUntilStart(), 31, 1);
}

TEST_F(SceneChange, TimeSpentSuspendedRestartsTheWindowAndDoesNotRunOutTheWait) {
  openScene();
  scenes().toScene(SELECT);
  app.step(5);
  app.leaveFor(60);
  EXPECT_EQ(scenes().loading->currentFrame(), 7);
  // The absence falls into the first window of 20 frames, so its remaining 15 do not suffice: a
  // whole new window must pass before the starting frame. The minute away does not count towards
  // the three seconds.
  EXPECT_EQ(framesUntilStart(), 15 + 20 + 1);
}

TEST_F(SceneChange, AChangeDuringAChangeStartsOver) {
  openScene();
  for (const auto& [frames, log] : {
           // After 4 frames the game has not been created and leaves no trace in the log. After 12
           // it exists but has not started, and must still be removed and deleted.
           std::pair{4, "title.remove title.delete title.new title.start "},
           {12, "title.remove title.delete game.new game.remove game.delete title.new title.start "},
       }) {
    scenes().toScene(GAME);
    app.step(frames);
    scenes().toScene(TITLE);
    EXPECT_EQ(framesUntilStart(), 21);
    EXPECT_EQ(takeLog(), log);
  }
}

TEST_F(SceneChange, ASceneMayLeaveFromItsOwnStart) {
  // The title asks to be replaced while its own start is running, so it may be deleted only after
  // that call has returned.
  onStart = [this] { scenes().toScene(SELECT); };
  EXPECT_TRUE(app.waitForScene(SELECT));
  EXPECT_EQ(takeLog(), "title.new title.start title.remove title.delete select.new select.start ");
}

TEST_F(SceneChange, AnUnknownSceneIsAnError) {
  scenes().registScence(TITLE, [] { return nullptr; });
  // The factory is not called before the eighth frame, so the error surfaces there and not at
  // registration.
  EXPECT_THAT([this] { app.step(8); }, ThrowsMessage<rt::Error>(HasSubstr("★ERROR:TitleScene")));
}

TEST_F(SceneChange, UpToTwoScenesAreHeldAndComeBack) {
  const rt::Weak<Scene> title = openScene();
  for (const SceneId id : {SELECT, GAME}) {
    scenes().addScene(id);
    ASSERT_TRUE(app.waitForScene(id));
  }
  EXPECT_EQ(takeLog(), "title.taiki select.new select.start select.taiki game.new game.start ");
  EXPECT_FALSE(title->isShown());
  // Title and select are both held at this point, so a third scene to hold is refused.
  EXPECT_THROW(scenes().addScene(TITLE), rt::Error);

  scenes().toTaikiFukki();
  ASSERT_TRUE(app.waitForScene(SELECT));
  EXPECT_EQ(takeLog(), "game.remove game.delete select.fukki ");
  EXPECT_EQ(scenes().getTaikiClass(), TITLE);

  scenes().addScene(GAME);
  ASSERT_TRUE(app.waitForScene(GAME));
  takeLog();
  // Drops the current scene and the one held last, then wakes the one below. Both are removed
  // before either is deleted.
  scenes().toTaikiAndTaikiFukki();
  ASSERT_TRUE(app.waitForScene(TITLE));
  EXPECT_EQ(takeLog(), "game.remove select.remove game.delete select.delete title.fukki ");
  EXPECT_EQ(scenes().getParentScene(addBlock(*title, {})), title.get());
}

TEST(Loading, TheDoorsOpenOnArtAtHand) {
  App app(rt::Device::profile(rt::DeviceKind::IOS, 1170, 2532));
  app.drawingThreads = 2;
  app.restart();
  const SceneController& scenes = *app.main().sceneController;
  while (!scenes.getStartScene()) app.step();
  // Held while the workers draw, on the loop's clock, which here runs ahead of them.
  const double heldFrom = app.runtime().loop.now();
  EXPECT_TRUE(app.main().drawArtAhead());
  while (scenes.loading->currentFrame() == Loading::HOLD_FRAME) app.step();
  // A copy, taken before the drawing that is to be measured.
  const rt::RasterCache::Tally before = app.runtime().rasters().tally();
  app.headless().render();
  const rt::RasterCache::Tally& opening = app.runtime().rasters().tally();
  // Only a hold of under 2000 ms shows that the art was ready; after a longer one the counters are
  // not compared.
  if (app.runtime().loop.now() - heldFrom < 2000) {
    EXPECT_EQ(opening.drawnHere, before.drawnHere);
    EXPECT_EQ(opening.waitedFor, before.waitedFor);
  }
}

TEST(Loading, HidesTheSwapOnAnyScreen) {
  constexpr std::uint32_t GREEN = 0xff00ff00;
  for (const auto& [width, height] : {std::pair{320, 560}, {300, 720}, {384, 512}, {640, 360}}) {
    App app(rt::Device::profile(rt::DeviceKind::IOS, width, height));
    addBlock(app.main(), app.runtime().stage.viewArea(), GREEN & 0xffffff);
    // Proves that the green is visible without the doors; otherwise the final count of 0 would
    // mean nothing.
    EXPECT_GT(std::ranges::count(app.headless().render().pixels(), GREEN), 0);
    app.main().raise(*app.main().sceneController->loading);
    // Seven frames, because the scenes are swapped in the eighth.
    app.step(7);
    EXPECT_EQ(std::ranges::count(app.headless().render().pixels(), GREEN), 0) << width << " x " << height;
  }
}

}  // namespace
}  // namespace quonta::test
