/*
 * Checks boxes whose parts change at a tap: pens, a ribbon and covers, and a map of provinces. The
 * pens are tried in every combination, and the ribbon is judged by whether the tap sound plays.
 * For the map, one test measures borders on the drawn shapes and compares them with the listed
 * pairs; the other solves the colouring from those pairs and the presets alone, so it relies on
 * the list being right.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "data/SoundMaster.h"
#include "hako/IslandMap.h"
#include "runtime/Files.h"
#include "support/OpenStage.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

using namespace island;
using Border = std::pair<int, int>;

using OpenView = OpenStage;

std::set<Border> listedBorders() {
  std::set<Border> borders;
  // Each pair must be listed with the smaller number first, since the measured borders it is
  // compared with come from minmax.
  for (std::size_t i = 0; i < PIECES_CHACK_1.size(); ++i)
    borders.emplace(PIECES_CHACK_1[i], PIECES_CHACK_2[i]);
  return borders;
}

TEST(HAKO_FUDEBAKO, ThePensReachEveryPositionAndNeedThreeTaps) {
  OpenView view("FUDEBAKO");
  const auto pen = [](int bit) { return "_pen" + std::to_string(bit + 1) + "MC"; };
  // A Gray code tries every set of pens, one tap apart.
  std::map<unsigned, int> tapsTo;
  for (unsigned step = 0; step < 32; ++step) {
    // Step 6 is binary 110, so pen 2 is tapped; 6 ^ 3 = 5 then says that pens 1 and 3 have been
    // tapped an odd number of times, which two taps would also achieve.
    if (step > 0) view.player.hand.tap(view.player.locate(pen(std::countr_zero(step)) + "@0,0"));
    unsigned out = 0;
    for (int bit = 0; bit < 5; ++bit)
      out |= unsigned{view.player.named(pen(bit) + "._barrelMC").visible} << bit;
    tapsTo[out] = std::popcount(step ^ (step >> 1));
  }
  // As many positions as sets means that no two sets of pens look the same.
  EXPECT_EQ(tapsTo.size(), 32u);
  EXPECT_EQ(tapsTo[0], 3);
}

TEST(HAKO_BONBONI, TheRibbonMakesNoSoundOfItsOwnButACoverDoes) {
  OpenView view("BONBONI", "talk\nopen");
  SoundMaster& sounds = *view.game.main.soundMaster;
  const auto tapSounds = [&] { return sounds.sm.findSE("SE_TAP")->playFlg(); };
  // Earlier taps may have left the sound playing, so it is stopped before the tap under test.
  sounds.stopSEAll();
  view.tapInOneTick({"_hakoCloseMC._ribonHitAreaMC"});
  EXPECT_EQ(dynamic_cast<rt::Clip&>(view.player.named("_hakoCloseMC")).currentFrame(), 2);
  EXPECT_FALSE(tapSounds());

  view.play("close\ntap _gimic1HitAreaMC");
  sounds.stopSEAll();
  view.tapInOneTick({"_kakusiBlueMC"});
  EXPECT_EQ(dynamic_cast<rt::Clip&>(view.player.named("_kakusiBlueMC")).currentFrame(), 2);
  EXPECT_TRUE(tapSounds());
}

TEST(HAKO_COMPLETE, TheListedPairsAreTheDrawnBordersAndOnlyBlankProvincesTakeTaps) {
  constexpr int STEP = 3, REACH = 102;
  OpenView view("COMPLETE");
  const auto& map = dynamic_cast<rt::Clip&>(view.player.named("_gimic1MC"));
  const ClipRow pieces{map, "_panelMC#", 1, PIECES_MAX};
  std::map<std::pair<int, int>, int> owner;
  for (int number = 1; number <= PIECES_MAX; ++number) {
    const rt::DisplayObject* zone = pieces[number].find("_hitAreaMC");
    EXPECT_EQ(zone != nullptr, PIECES_START_ARR.at(static_cast<std::size_t>(number - 1)) == 0) << number;
    for (int x = -REACH; x <= REACH; ++x) {
      for (int y = -REACH; y <= REACH; ++y) {
        const rt::Point point = map.localToGlobal({1.0 * x * STEP, 1.0 * y * STEP});
        if (pieces[number].hitTestPoint(point, true)) owner[{x, y}] = number;
      }
    }
  }

  std::map<Border, int> lengths;
  for (const auto& [place, number] : owner) {
    // Looking only at the next x and the next y counts each pair of neighbouring points once. Ten
    // such pairs make up the required length of 30.
    for (const auto& next : {std::pair{place.first + 1, place.second}, {place.first, place.second + 1}}) {
      const auto other = owner.find(next);
      if (other != owner.end() && other->second != number)
        lengths[std::minmax(number, other->second)] += STEP;
    }
  }
  std::set<Border> drawn;
  for (const auto& [border, length] : lengths) {
    drawn.insert(border);
    EXPECT_GE(length, 30) << "too short to see: " << border.first << "-" << border.second;
  }
  EXPECT_EQ(drawn.size(), 51u);
  EXPECT_EQ(drawn, listedBorders());
}

// Every step is forced, so the colouring is also the only one.
TEST(HAKO_COMPLETE, ThePresetsForceEveryProvinceWithoutAGuess) {
  std::map<int, int> colours;
  int number = 0;
  for (const int colour : PIECES_START_ARR) colours[++number] = colour;
  // A round that settles nothing ends all progress, so as many rounds as provinces are enough.
  for (int round = 0; round < PIECES_MAX; ++round) {
    for (auto& [province, colour] : colours) {
      std::set<int> left{1, 2, 3};
      for (const auto& [one, other] : listedBorders()) {
        // A neighbour without a colour erases 0, which is not in the set. Neighbours coloured 1
        // and 3 leave just 2.
        if (one == province) left.erase(colours[other]);
        if (other == province) left.erase(colours[one]);
      }
      if (colour == 0 && left.size() == 1) colour = *left.begin();
    }
  }
  for (const auto& [province, colour] : colours) EXPECT_NE(colour, 0) << province;
  for (const auto& [one, other] : listedBorders()) EXPECT_NE(colours[one], colours[other]);
}

}  // namespace
}  // namespace quonta::test
