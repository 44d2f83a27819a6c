#include <gtest/gtest.h>

#include "support/OpenStage.h"

namespace quonta::test {
namespace {

/// The automaton's hatch, open with the key in.
struct HAKO_SENBETU : testing::Test, OpenStage {
  HAKO_SENBETU() : OpenStage("SENBETU", "talk\nclose\nopen\ntap _gimic1HitAreaMC\ndrag item1 _keyMC") {}
};

TEST_F(HAKO_SENBETU, AKeyTapInTheTickOfAPressTurnsTheKeyAfterThePress) {
  play("tap _keyMC\ntap _button2MC");
  tapInOneTick({"_button9MC", "_keyMC"});
  player.settle();
  // The meat: 2 9 with the key turned on to the third position.
  play("expect _keyLamp3MC shown\nexpect _lamp1MC shown");
}

}  // namespace
}  // namespace quonta::test
