// A short round by default. For a long one, set MONKEY_EVENTS (for each stage and device) and MONKEY_SEED.

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/Monkey.h"
#include "stage/Catalogue.h"
#include "support/LocalServer.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

/// Each visit starts from another point of the stage's walkthrough.
constexpr int EVENTS_PER_VISIT = 500;

int setting(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

/// Small screens of the tallest and the widest shape: the layout is a real phone's, the drawing cheap.
rt::Device deviceOf(const std::string& kind) {
  return rt::Device::parse(kind, kind == "ios" ? "234x506" : "384x512");
}

/// The first lines of a text: from none to all of them.
std::string someLines(const std::string& text, Monkey& monkey) {
  const auto end = text.find('\n', monkey.below(static_cast<int>(text.size()) * 5 / 4));
  return end == std::string::npos ? text : text.substr(0, end);
}

/// The tutorial has no way out but through, so the first stage is played as a replay, from its opening.
void enter(App& app, Monkey& monkey, int stageNo) {
  walkthrough::prepareSave(app.main(), stageNo);
  ASSERT_TRUE(monkey.findTheBook());
  walkthrough::Player player(app.headless(), app.main());
  player.enterStage(stageNo);
  if (stageNo == 1 || monkey.below(8) == 0) return;
  const std::string script = walkthrough::readWalkthrough(app.main()._tables->getStageTag(stageNo));
  walkthrough::playPuzzle(player, someLines(script, monkey));
}

class MonkeyTest : public testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(MonkeyTest, NeitherCrashesNorGetsStuckNorLosesProgress) {
  const auto [stageNo, kind] = GetParam();
  int visit = 0;
  for (int left = setting("MONKEY_EVENTS", 250); left > 0; left -= EVENTS_PER_VISIT, ++visit) {
    const unsigned seed = setting("MONKEY_SEED", 1) * 1'000'000 + visit * 1000 + stageNo * 10 + kind.size();
    SCOPED_TRACE("visit " + std::to_string(visit));
    const LocalServer server;
    App app(deviceOf(kind), (stageNo + visit) % 2 == 0 ? server.settings() : Settings{},
            host::installStandIns);
    ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
    Monkey monkey(app, seed);
    ASSERT_NO_FATAL_FAILURE(enter(app, monkey, stageNo));
    // With three stages cleared, interstitials and the review request join in.
    for (const int cleared : {2, 3}) app.main().pro->changeStageStat(cleared, StageStat::STEP_CLEAR);

    monkey.play(std::min(left, EVENTS_PER_VISIT));
    ASSERT_TRUE(monkey.findTheBook());
    monkey.restartAndCompare();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, MonkeyTest,
                         testing::Combine(testing::Range(1, Pro::STAGE_MAX + 1),
                                          testing::Values("desktop", "ios", "android")),
                         [](const auto& info) {
                           const auto tag = stage::catalogue()[std::get<0>(info.param) - 1].tag;
                           return std::string(tag) + "_" + std::get<1>(info.param);
                         });

class NewPlayerMonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(NewPlayerMonkeyTest, SurvivesTheTitleAndTheTutorial) {
  const LocalServer server;
  App app(deviceOf(GetParam()), server.settings(), host::installStandIns);
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  Monkey(app, setting("MONKEY_SEED", 1)).play(setting("MONKEY_EVENTS", 2000));
}

INSTANTIATE_TEST_SUITE_P(Devices, NewPlayerMonkeyTest, testing::Values("desktop", "ios", "android"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quonta::test
