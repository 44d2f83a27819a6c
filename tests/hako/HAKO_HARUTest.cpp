#include <gtest/gtest.h>

#include "support/OpenStage.h"

namespace quonta::test {
namespace {

/// The back of the box of spring, with the slip taken and four of its five knocks made.
class HAKO_HARU : public testing::Test {
 protected:
  HAKO_HARU() { stage.play("tap _hakoHitAreaMC\nclose\ntap _hakoHitAreaMC x4"); }

  bool shows(std::string_view name) { return stage.player.named(name).isShown(); }
  void knock() { stage.player.hand.tap(stage.player.reach("_hakoHitAreaMC")); }

  OpenStage stage{"HARU"};
};

TEST_F(HAKO_HARU, TheBackOpensASecondAfterTheLastKnockAndIgnoresKnocksMeanwhile) {
  const auto frameCount = [&] { return stage.game.headless.runtime.loop.frameCount(); };
  const auto start = frameCount();
  knock();
  EXPECT_FALSE(shows("_closeBtn"));
  EXPECT_FALSE(shows("_chudanBtn"));

  // Knocks while it opens must not take the key as soon as it shows.
  while (!shows("_closeBtn") && frameCount() - start < 100) knock();
  const auto opened = static_cast<int>(frameCount() - start);
  EXPECT_GE(opened, stage.game.main.fps);
  EXPECT_LE(opened, stage.game.main.fps + 4);
  EXPECT_TRUE(shows("_chudanBtn"));

  stage.play("expect _gimic1MC frame 3\nexpect item2 gone\ntap _hakoHitAreaMC\nexpect item2 held");
}

}  // namespace
}  // namespace quonta::test
