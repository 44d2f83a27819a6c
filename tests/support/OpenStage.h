#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/Files.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {

/// The real stage of that tag, on the desktop unless told otherwise, entered from a save that has just
/// unlocked it. `commands`, in a walkthrough's terms, follow: by default the opening is read and the box
/// opened on view 1.
struct OpenStage {
  explicit OpenStage(const std::string& tag, std::string_view commands = "talk\nopen\ntap _gimic1HitAreaMC",
                     const rt::Device& device = rt::Device::profile(rt::DeviceKind::DESKTOP))
      : game(rt::programFolder(), device) {
    game.prepareSave(game.stageNoOf(tag));
    player.enterStage(game.stageNoOf(tag));
    play(commands);
  }

  void play(std::string_view commands) { walkthrough::playCommands(player, commands); }
  /// Taps each place in turn before the box's next tick, which takes them all, and lets that tick pass.
  void tapInOneTick(std::initializer_list<std::string_view> places) {
    rt::Stage& stage = game.headless.runtime.stage;
    for (const std::string_view place : places) {
      const rt::Point at = player.locate(place);
      stage.pointerDown(at);
      stage.pointerUp(at);
    }
    player.wait(1);
  }

  walkthrough::Game game;
  walkthrough::Player player{game.headless, game.main};
};

}  // namespace quonta::test
