/*
 * Works out the clock puzzle as arithmetic on minutes and checks that the real clock follows it.
 * The first test finds the shortest path with shortestPulls and plays it on an OpenClock,
 * comparing both hands with pulled after each step. The other tests act while the hands still
 * move, which is possible because pull does not wait; settle is a separate call.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <queue>
#include <string>

#include "hako/HAKO_BASE.h"
#include "runtime/Files.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

/// Minutes past twelve on a twelve-hour face, as the clock's two weights move them.
constexpr int FACE_MINUTES = 12 * 60, GOLD = 35, SILVER = -85;
constexpr int TARGET = 10 * 60 + 5;

int pulled(int minutes, char weight) {
  // A remainder keeps the sign of a negative number, hence the added face: silver from 0:00 gives
  // -85, then 635, which is 10:35.
  return ((minutes + (weight == 'g' ? GOLD : SILVER)) % FACE_MINUTES + FACE_MINUTES) % FACE_MINUTES;
}

/// The fewest pulls to each time from 0:00, breadth first; 'g' for the gold weight, 's' for the silver.
std::map<int, std::string> shortestPulls(const std::string& weights) {
  std::map<int, std::string> pulls{{0, ""}};
  std::queue<int> next{{0}};
  while (!next.empty()) {
    const int time = next.front();
    next.pop();
    for (const char weight : weights) {
      // The first path to a time is the shortest. With "gs" gold is tried first, so ggggsss comes
      // before other orders of the same pulls.
      if (pulls.emplace(pulled(time, weight), pulls[time] + weight).second) next.push(pulled(time, weight));
    }
  }
  return pulls;
}

/// The clock, open, with its silver weight hung.
struct OpenClock {
  OpenClock() {
    game.prepareSave(game.stageNoOf("TWOCLOCK"));
    player.enterStage(game.stageNoOf("TWOCLOCK"));
    walkthrough::playCommands(player, "talk\nclose\nopen\ntap _gimic1HitAreaMC\ndrag item1 _hitArea1MC");
  }

  void pull(char weight) {
    player.hand.tap(player.reach(weight == 'g' ? "_goldHitAreaMC" : "_silverHitAreaMC"));
  }
  void settle() { player.wait(40); }
  /// The time that the hour hand shows, in minutes past twelve.
  int shown() {
    const double turned = std::fmod(player.named("_shortHandMC").rotation + 720, 360);
    // The hour hand turns half a degree a minute, so 302.5 degrees is 605 minutes. The remainder
    // turns a reading rounded up to 720 into 0.
    return static_cast<int>(std::lround(turned * 2)) % FACE_MINUTES;
  }
  double minuteHand() { return std::fmod(player.named("_longHandMC").rotation + 720, 360); }
  void pressAnswer() { player.hand.tap(player.reach("_hakoPop._dialogMC._ansOkBtn")); }

  // Must stand before player, which is built from its members.
  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST(HAKO_TWOCLOCK, TheMeetingTakesSevenPullsOfBothWeightsAndTheClockAgrees) {
  const auto both = shortestPulls("gs"), gold = shortestPulls("g");
  // Both weights and the face are multiples of 5 minutes, which leaves 720 / 5 = 144 possible
  // times.
  ASSERT_EQ(both.size(), 144u);
  const std::string path = both.at(TARGET);
  EXPECT_EQ(path, "ggggsss");
  // 79 * 35 = 2765, which is three turns of 720 and 605 more.
  EXPECT_EQ(gold.at(TARGET).size(), 79u);
  std::size_t longest = 0;
  for (const auto& [time, pulls] : gold) longest = std::max(longest, pulls.size());
  EXPECT_EQ(longest, 143u);

  OpenClock clock;
  int time = 0;
  for (const char weight : path) {
    clock.pull(weight);
    clock.settle();
    time = pulled(time, weight);
    EXPECT_EQ(clock.shown(), time) << weight;
    EXPECT_NEAR(clock.minuteHand(), time % 60 * 6, 1e-6) << weight;
  }
  clock.pressAnswer();
  clock.player.wait(2);
  EXPECT_TRUE(clock.player.box()->isSolved());
}

TEST(HAKO_TWOCLOCK, PullsAndAnswersDuringAMoveAreLostButNotRightAfterIt) {
  OpenClock clock;
  // Brings the clock to 140 - 170 = -30, or 11:30, one silver pull from the target.
  for (const char weight : std::string("ggggss")) {
    clock.pull(weight);
    clock.settle();
  }
  clock.pull('s');
  clock.pull('g');
  clock.pressAnswer();
  clock.player.wait(2);
  // No shake means that the answer was dropped, not judged wrong.
  EXPECT_FALSE(clock.player.box()->getYureFlg());
  EXPECT_FALSE(clock.player.box()->isSolved());
  clock.player.waitFor("the hands to stop", [&] { return !clock.player.box()->isBusy(); });
  EXPECT_EQ(clock.shown(), TARGET);
  clock.pressAnswer();
  clock.player.wait(2);
  EXPECT_TRUE(clock.player.box()->isSolved());
}

TEST(HAKO_TWOCLOCK, TheResetEndsAMoveAtOnce) {
  OpenClock clock;
  clock.pull('g');
  clock.player.wait(12);
  ASSERT_TRUE(clock.player.box()->isBusy());
  clock.player.hand.tap(clock.player.reach("_hakoPop._dialogMC._resetBtn"));
  EXPECT_FALSE(clock.player.box()->isBusy());
  EXPECT_EQ(clock.player.named("_longHandMC").rotation, 0);
  EXPECT_EQ(clock.player.named("_shortHandMC").rotation, 0);
  // Gives the abandoned move time to show if it were still running.
  clock.settle();
  EXPECT_EQ(clock.shown(), 0);
}

}  // namespace
}  // namespace quonta::test
