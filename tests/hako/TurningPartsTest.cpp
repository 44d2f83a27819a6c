#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <queue>

#include "support/TestStage.h"

namespace quonta::test {
namespace {

/// One of the game's own stages, with the first view of its box open.
struct OpenBox {
  explicit OpenBox(const std::string& tag, bool givesItem = false) {
    const int stageNo = game.stageNoOf(tag);
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    player.talk();
    if (givesItem) player.close();
    walkthrough::playCommands(player, "open\ntap _gimic1HitAreaMC");
  }

  /// Taps and goes on after two frames, while things still turn.
  void tapInHaste(const std::string& place) {
    player.hand.tap(player.locate(place));
    player.wait(2);
  }
  int angle(const std::string& name) const {
    return (static_cast<int>(std::lround(player.named(name).rotation)) % 360 + 360) % 360;
  }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST(TurningParts, CranksTurnTogetherAndATurningOneIgnoresTaps) {
  OpenBox box("KAKO", /*givesItem=*/true);
  for (const char* crank : {"_dialAnim1MC", "_dialAnim2MC", "_dialAnim1MC"}) box.tapInHaste(crank);
  box.player.settle();
  EXPECT_EQ(box.angle("_disk1MC"), 30);
  EXPECT_EQ(box.angle("_disk2MC"), 30);
}

TEST(TurningParts, AResetDuringATurnEndsAtTheStart) {
  OpenBox box("KASUGAI");
  box.player.tap("_dial1MC");
  box.tapInHaste("_dial1MC");
  ASSERT_TRUE(box.player.box()->isBusy());
  box.tapInHaste("_resetBtn");
  box.player.settle();
  EXPECT_EQ(box.angle("_dial1MC"), 0);
}

TEST(TurningParts, TheDarumaNeedsSixteenTapsAndCanBeRightedFromAnyState) {
  using Faces = std::array<int, 7>;
  OpenBox box("OYAZI");
  const auto name = [](std::size_t face) { return "_table" + std::to_string(face + 1) + "MC"; };
  const auto look = [&] {
    Faces faces;
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = box.angle(name(i)) / 60;
    return faces;
  };

  // Learn from the box itself what each tap does.
  const Faces start = look();
  std::array<Faces, 7> effects;
  for (std::size_t face = 0; face < effects.size(); ++face) {
    const Faces before = look();
    box.player.tap(name(face));
    std::ranges::transform(look(), before, effects[face].begin(), std::minus{});
  }

  std::map<Faces, int> taps{{start, 0}};
  for (std::queue<Faces> open{{start}}; !open.empty(); open.pop()) {
    for (const Faces& effect : effects) {
      Faces next;
      std::ranges::transform(open.front(), effect, next.begin(),
                             [](int a, int b) { return (a + b + 6) % 6; });
      if (taps.try_emplace(next, taps[open.front()] + 1).second) open.push(next);
    }
  }
  EXPECT_EQ(taps.at(Faces{}), 16);
  // Five more taps undo any tap, so states that are all reachable are all winnable.
  EXPECT_EQ(taps.size(), 6 * 6 * 6 * 6 * 6 * 6 * 6);
}

}  // namespace
}  // namespace quonta::test
