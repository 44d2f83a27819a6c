/*
 * Checks the two registrations a phone makes with the server, the install notice and the push
 * token, by launching the game against a LocalServer and reading the requests that arrive. The
 * install notice goes out at launch and is remembered in the shared object under "install", which
 * a restart keeps. The push token is sent after the player agrees to the question on the title
 * screen. The last two tests use ZtPushIOS directly, for its time limit and for reading the
 * environment from a descriptor.
 */
#include "Phone.h"
#include "data/MySqlLite.h"
#include "host/standins/NotificationsStandIn.h"
#include "social/MyDB.h"
#include "social/ZtPushIOS.h"
#include "support/LocalServer.h"

namespace quonta::test {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* INSTALL = "/install/";
constexpr const char* PUSH = "/APN/";

host::NotificationsStandIn& notificationsOf(Phone& phone) {
  return phone.standIn<host::NotificationsStandIn>(rt::Notifications::ID);
}

TEST(Install, IsSentOnceWhateverTheReplySays) {
  for (const auto& [kind, os] : {std::pair{DeviceKind::IOS, "1"}, std::pair{DeviceKind::ANDROID, "2"}}) {
    LocalServer server;
    server.script(INSTALL, Answer::garbage());
    App app(kind, server.settings());
    // A second call in the same run must add no request. It passes OTHER, so the os expected below
    // also shows that the one request carries the device's own number.
    app.main().myDB->_install(server.host(), "quon", *app.main().so, MyDB::Os::OTHER);
    app.wait(200);
    app.restart();
    app.wait(200);
    ASSERT_EQ(server.requests(INSTALL).size(), 1u);
    // The pattern takes a ram of 1 to 99999 without leading zeros.
    EXPECT_THAT(server.requests(INSTALL)[0].target,
                MatchesRegex(std::string("/install/quon_install.php\\?ram=[1-9][0-9]{0,4}&os=") + os));
  }
}

TEST(Install, AFailureOrALateReplyLeavesItToTheNextLaunch) {
  for (const Answer& failure : {Answer::failure(500), Answer::hang()}) {
    LocalServer server;
    server.script(INSTALL, failure);
    App app(DeviceKind::IOS, server.settings());
    app.wait(3100);
    // The server would answer from here on, yet the same run makes no further attempt in 20
    // seconds, and the flag stays 0 for the next launch to find.
    server.unscript(INSTALL);
    app.wait(20'000);
    EXPECT_EQ(app.main().so->data["install"].toInt(), 0);
    app.restart();
    app.wait(200);
    // One failed request from the first launch and one from the second.
    EXPECT_EQ(server.requests(INSTALL).size(), 2u);
    EXPECT_EQ(app.main().so->data["install"].toInt(), 1);
  }
}

TEST(Push, TheFirstTitleAsksAndTheTokenReachesTheServer) {
  LocalServer server;
  Phone phone(DeviceKind::IOS, server.settings());
  ASSERT_TRUE(phone.waitForScene(SceneId::TITLE));
  EXPECT_THAT(server.requests(PUSH), IsEmpty());
  // The space and the ampersand show that the token is escaped: they arrive as %20 and %26, and a
  // bare & would start a new parameter.
  notificationsOf(phone).token = "a b&c";
  phone.answer("NotificationsStandIn._yesBtn");
  EXPECT_EQ(server.requests(PUSH).at(0).target,
            "/APN/regist.php?registration_id=a%20b%26c&app_id=qz-quon&client_id=1&apn_div=production");
}

TEST(Push, ARefusalIsFinal) {
  LocalServer server;
  Phone phone(DeviceKind::IOS, server.settings());
  ASSERT_TRUE(phone.waitForScene(SceneId::TITLE));
  phone.answer("NotificationsStandIn._noBtn");
  phone.restart();
  ASSERT_TRUE(phone.waitForScene(SceneId::TITLE));
  EXPECT_EQ(notificationsOf(phone).subscriptions, 0);
  EXPECT_THAT(server.requests(PUSH), IsEmpty());
}

TEST(Push, SubscribesAtMostOnceAMinute) {
  Phone phone(DeviceKind::IOS);
  ASSERT_TRUE(phone.waitForScene(SceneId::TITLE));
  // Drops what the game itself subscribed on its way to the title, so that the count covers the
  // object below.
  notificationsOf(phone).subscriptions = 0;
  ZtPushIOS push("app", "1", "");
  // The first number is the wait before the call, not a time: the calls come at 0, 59 and 60
  // seconds, and the last one counts again.
  for (const auto& [seconds, subscriptions] : {std::pair{0, 1}, {59, 1}, {1, 2}}) {
    phone.wait(seconds * 1000);
    push._regist();
    EXPECT_EQ(notificationsOf(phone).subscriptions, subscriptions);
  }
}

TEST(Push, TheEnvironmentComesFromTheDescriptor) {
  // Text inside XML comments is skipped, even with a wide space in it, and white space around the
  // value is trimmed. With nothing left to read the result is empty.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<a><!-- <string>production</string>\u3000-->\r\n\t<string>development</string>", "development"},
      {"<a><string>development</string><string> production </string>", "production"},
      {"<a><!--<string>development</string>-->", ""},
      {"", ""}};
  for (const auto& [descriptor, environment] : cases) {
    EXPECT_EQ(ZtPushIOS::pushEnvironment(descriptor), environment) << descriptor;
  }
}

}  // namespace
}  // namespace quonta::test
