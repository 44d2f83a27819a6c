#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

/// A panel box one tap short of its answer, and whether an answer pressed in the tick of that last tap
/// counts.
struct LastTap {
  const char* tag;
  const char* setup;
  const char* lastPanel;
  bool answerInTheSameTickCounts;
};

class StagePanelBoxTest : public testing::TestWithParam<LastTap> {
 protected:
  void enter(const std::string& tag) {
    const int stageNo = game.stageNoOf(tag);
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
  }
  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST_P(StagePanelBoxTest, TheLastTapAndTheAnswerInOneTick) {
  const LastTap& box = GetParam();
  enter(box.tag);
  play(std::string("talk\n") + box.setup);
  // Both taps go down and up before the next frame.
  rt::Stage& screen = game.headless.runtime.stage;
  for (const rt::Point point : {player.locate(box.lastPanel), player.reach("_ansOkBtn")}) {
    screen.pointerDown(point);
    screen.pointerUp(point);
  }
  player.settle();
  // The tap is taken either way, so a dropped answer needs only a second press.
  play(box.answerInTheSameTickCounts ? "expect solved" : "expect unsolved\nanswer");
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StagePanelBoxTest,
    testing::Values(
        LastTap{"TORI", "open\ntap _gimic1HitAreaMC\ntap _ball#HitAreaMC 1 1 2 4 4", "_ball5HitAreaMC",
                false},
        LastTap{"SECRET", "open\ntap _gimic1HitAreaMC\ntap _buttonHitArea#MC 1 4 6", "_buttonHitArea7MC",
                false},
        LastTap{"SIN", "open\ntap _gimic1HitAreaMC\ntap _panel#MC 1 1 2 2 2 3 4 4", "_panel4MC", true},
        LastTap{"TAKANE", "close\nopen\ntap _gimic1HitAreaMC\ntap _meian#MC 1 2 2 2 3", "_meian3MC", true}),
    [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace quonta::test
