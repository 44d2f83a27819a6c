#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

/// The automaton's hatch, open with the key in.
class HAKO_SENBETU : public testing::Test {
 protected:
  HAKO_SENBETU() {
    const int stageNo = game.stageNoOf("SENBETU");
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    player.talk();
    player.close();
    play("open\ntap _gimic1HitAreaMC\ndrag item1 _keyMC");
  }

  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }
  /// The taps go down and up before the next frame.
  void tapInOneTick(std::initializer_list<std::string_view> places) {
    rt::Stage& screen = game.headless.runtime.stage;
    for (const std::string_view place : places) {
      const rt::Point point = player.locate(place);
      screen.pointerDown(point);
      screen.pointerUp(point);
    }
    player.settle();
  }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST_F(HAKO_SENBETU, AKeyTapInTheTickOfAPressTurnsTheKeyAfterThePress) {
  play("tap _keyMC\ntap _button2MC");
  tapInOneTick({"_button9MC", "_keyMC"});
  // The meat: 2 9 with the key turned on to the third position.
  play("expect _keyLamp3MC shown\nexpect _lamp1MC shown");
}

}  // namespace
}  // namespace quonta::test
