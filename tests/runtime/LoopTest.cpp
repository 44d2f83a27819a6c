/*
 * Drives the frame loop and checks which calls run, in what order, and what cancelling or removing
 * does to them. The clock moves only as far as a test tells it to, so times can be checked to the
 * millisecond; the paced test alone follows real time. The callbacks made by note write into
 * calls, which most tests compare at the end.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/Drawings.h"

namespace {

using testing::ElementsAre;

struct LoopTest : testing::Test, test::Drawings {
  rt::Loop& loop = headless.runtime.loop;
  std::vector<std::string> calls;

  rt::Loop::Callback note(std::string text) {
    return [this, text] { calls.push_back(text); };
  }
};

TEST_F(LoopTest, TimersFireInTimeOrderAndEndWithTheirHandles) {
  const auto late = loop.after(30, note("late"));
  const auto first = loop.after(10, note("first"));
  const auto second = loop.after(10, note("second"));
  auto repeating = loop.every(20, note("tick"));
  loop.after(5, note("dropped")).cancel();
  headless.wait(45);
  repeating.cancel();
  headless.wait(100);
  // Both timers due at 10 run in the order they were set; then come the tick at 20, late at 30 and
  // the tick at 40.
  EXPECT_THAT(calls, ElementsAre("first", "second", "tick", "late", "tick"));
  EXPECT_FALSE(late.active());
}

TEST_F(LoopTest, APostedCallIsDroppedWithItsOwner) {
  auto owner = std::make_unique<rt::Container>();
  loop.post(*owner, note("gone"));
  loop.post(stage, note("kept"));
  owner.reset();
  headless.wait(1);
  EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(LoopTest, ListenersMayChangeTheListWhileItIsWalked) {
  rt::Subscription self, victim, added;
  // The callback reads its text after cancelling itself, so it has to stay alive until it returns.
  // The listener added here is first called on the next frame.
  self = loop.enterFrame.connect([&, text = std::string(100, 's')] {
    self.cancel();
    victim.cancel();
    added = loop.enterFrame.connect(note("added"));
    calls.push_back(text.substr(0, 1));
  });
  victim = loop.enterFrame.connect(note("victim"));
  headless.step(2);
  EXPECT_THAT(calls, ElementsAre("s", "added"));
}

TEST_F(LoopTest, FramesStopAtRateZeroAndLateOnesAreNotCaughtUp) {
  // At 24 frames a second, the 24th is due at 1000.
  headless.wait(1001);
  EXPECT_EQ(loop.frameCount(), 24);
  loop.setFrameRate(0);
  const auto timer = loop.after(500, note("timer"));
  headless.wait(1000);
  EXPECT_EQ(loop.frameCount(), 24);
  EXPECT_THAT(calls, ElementsAre("timer"));

  loop.setFrameRate(24);
  // About 120 frames fall into this jump, but only one of them is run.
  headless.clock.elapsed += 5000;
  headless.wait(1);
  EXPECT_EQ(loop.frameCount(), 25);
}

TEST_F(LoopTest, PacedTimeFollowsTheWallClockAndDropsWhatASlowFrameMissed) {
  headless.paceInRealTime();
  const auto slow = loop.enterFrame.connect([&] {
    if (loop.frameCount() == 2) std::this_thread::sleep_for(std::chrono::milliseconds(250));
  });
  const auto start = std::chrono::steady_clock::now();
  headless.wait(500);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  // Twelve frames were due; the slow one took the time of about five.
  EXPECT_LE(loop.frameCount(), 9);
  EXPECT_GE(loop.frameCount(), 3);
}

TEST_F(LoopTest, WhatIsRemovedDuringAnEventLivesUntilItEnds) {
  const rt::Weak<rt::Container> child = stage.content.add<rt::Container>();
  // The end of the inner dispatch must not free the child yet; only the end of the outer one does.
  loop.dispatch([&] {
    loop.dispatch([&] { child->removeFromParent(); });
    EXPECT_TRUE(child);
  });
  EXPECT_FALSE(child);
}

}  // namespace
