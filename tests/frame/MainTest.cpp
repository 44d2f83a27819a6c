/*
 * Checks the app's frame through a whole simulated app: the visible area per screen, the single
 * main object, suspension and return, and the parsing of settings. Plain tests build an App of
 * their own, while the Lifecycle tests share the fixture's app and read its log of scene events,
 * emptying it with takeLog before the part they judge. The settings tests need no app, as they
 * parse text directly.
 */
#include "frame/FrameFixture.h"
#include "frame/MainShori.h"
#include "runtime/Error.h"

namespace quonta::test {
namespace {

using rt::DeviceKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The IOS rows show two limits. 750 x 1334 scales to 640 wide, and 1334 * 640 / 750 gives 1138,
// but 1125 x 2436 would give 1385 and is held at 1270, which leaves margins. 1536 x 2048 keeps a
// height of 1120 and widens to 840.
TEST(Main, TheVisibleAreaFollowsTheScreen) {
  const struct {
    DeviceKind kind;
    int screenWidth, screenHeight, width, height;
    bool margins;
  } cases[] = {
      {DeviceKind::IOS, 750, 1334, 640, 1138, false},
      {DeviceKind::IOS, 1125, 2436, 640, 1270, true},
      {DeviceKind::IOS, 1536, 2048, 840, 1120, true},
      {DeviceKind::ANDROID, 1280, 2240, 640, 1120, false},
      {DeviceKind::DESKTOP, 1920, 1080, 640, 1120, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screenWidth);
    App app(rt::Device::profile(c.kind, c.screenWidth, c.screenHeight));
    EXPECT_EQ(app.main().displayWidth, c.width);
    EXPECT_EQ(app.main().displayHeight, c.height);
    EXPECT_EQ(app.main().find("backdrop") != nullptr, c.margins);
  }
}

TEST(Main, ThereIsOneAtATime) {
  App app;
  EXPECT_THAT(app.main().vNo, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  // A second Main stays empty, and its end must not unseat the app's own instance, which the next
  // line looks up.
  EXPECT_EQ(Main().numChildren(), 0);
  EXPECT_EQ(&Main::getInstance(), &app.main());
  app.quit();
  EXPECT_THROW(Main::getInstance(), rt::Error);
  app.launch();
  EXPECT_TRUE(app.waitForScene(SceneId::TITLE));
  app.runtime().requestExit();
  EXPECT_EQ(app.platform().exitCode, 0);
}

TEST(Main, OnlyIosIsKeptAwakeAndOnlyWhileRunning) {
  EXPECT_FALSE(App(DeviceKind::ANDROID).platform().keepAwake);
  App app(DeviceKind::IOS);
  EXPECT_TRUE(app.platform().keepAwake);
  app.runtime().deactivate();
  EXPECT_FALSE(app.platform().keepAwake);
  app.runtime().activate();
  EXPECT_TRUE(app.platform().keepAwake);
}

using Lifecycle = FrameTest;

TEST_F(Lifecycle, AnAbsenceOf900SecondsLeadsBackToTheTitle) {
  scenes().toScene(SceneId::GAME);
  ASSERT_TRUE(app.waitForScene(SceneId::GAME));
  takeLog();

  // Three steps giving three scene frames prove that the game still runs after 899 seconds, which
  // an empty log alone would not.
  sceneFrames = 0;
  app.leaveFor(899);
  app.step(3);
  EXPECT_EQ(sceneFrames, 3);
  EXPECT_EQ(takeLog(), "");

  app.leaveFor(900);
  EXPECT_TRUE(app.waitForScene(SceneId::TITLE));
  EXPECT_EQ(takeLog(), "game.remove game.delete title.new title.start ");
}

TEST_F(Lifecycle, OnlyItsCauserEndsASelfCausedSuspension) {
  openScene();
  // While this flag is set, the return from leaveFor does not resume the loop: the rate stays 0
  // until the flag is cleared and _active is called.
  MainShori::chudanSystemFlg = true;
  MainShori::_chudan(app.main());
  app.leaveFor(5);
  EXPECT_TRUE(app.main().chudanFlg);
  EXPECT_EQ(app.runtime().loop.frameRate(), 0);

  MainShori::chudanSystemFlg = false;
  MainShori::_active(app.main());
  EXPECT_FALSE(app.main().chudanFlg);
  EXPECT_EQ(app.runtime().loop.frameRate(), 24);
}

TEST(Settings, ReadsHostsAndKeys) {
  const auto settings = Settings::parse(
      R"({"domain": "localhost:8080", "stats_domain": "stats.test", "network_keys": {"a": "1"}})", "x");
  EXPECT_EQ(settings.domain, "localhost:8080");
  EXPECT_EQ(settings.stats_domain, "stats.test");
  // Absent hosts and unknown network keys both read as empty text, not as errors.
  EXPECT_EQ(settings.push_domain, "");
  EXPECT_EQ(settings.networkKey("a"), "1");
  EXPECT_EQ(settings.networkKey("b"), "");
}

TEST(Settings, AFaultIsOneLineThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"domain\": ", "not valid JSON: parse error at line 2"},
      {"", "not valid JSON"},
      {"[]", "the settings must be a JSON object"},
      {R"({"do\nmain": ""})", R"(unknown key "do\nmain")"},
      {R"({"domain": 80})", R"("domain" must be a string)"},
      {R"({"push_domain": "http://a.test/"})", R"("push_domain" must be a host)"},
      {R"({"network_keys": []})", R"("network_keys" must be an object)"},
      {R"({"network_keys": {"a": null}})", R"("a" must be a string)"},
  };
  for (const auto& c : cases) {
    // The key "do\nmain" holds a JSON escape that parses to a real line break, so the message has
    // to escape it again to stay on one line.
    EXPECT_THAT([&] { Settings::parse(c.first, "my.json"); },
                ThrowsMessage<rt::Error>(
                    AllOf(HasSubstr(std::string("my.json: ") + c.second), Not(HasSubstr("\n")))));
  }
  EXPECT_THAT([] { Settings::load("/no/such.json"); }, ThrowsMessage<rt::Error>(HasSubstr("/no/such.json")));
}

}  // namespace
}  // namespace quonta::test
