#include "Phone.h"
#include "ads/AdManager.h"
#include "frame/extras/SutilityApp.h"
#include "runtime/net/Url.h"
#include "social/MyTweet.h"

namespace quonta::test {
namespace {

using testing::ElementsAre;

TEST(AdvertisingId, ComesFromTheDevicesOwnExtensionOnceARun) {
  EXPECT_EQ(Phone(DeviceKind::DESKTOP).main().myTW->get_ad_id(), "windows dummy ad_id");
  EXPECT_EQ(Phone(DeviceKind::IOS).main().myTW->get_ad_id(), "stand-in-advertising-id");
  Phone android(DeviceKind::ANDROID);
  ASSERT_TRUE(android.waitForScene(SceneId::TITLE));
  // Two scenes are visited so that a second reading of the id would have its chance; the calls
  // below show one init and one get for the run.
  android.main().sceneController->toScene(SceneId::SELECT);
  ASSERT_TRUE(android.waitForScene(SceneId::SELECT));
  EXPECT_EQ(android.main().adManager->ad_id, "stand-in-advertising-id");
  EXPECT_THAT(android.standIn(TweetANE::EXTENSION_ID).calls,
              ElementsAre("adid_func adid_init", "adid_func adid_get"));
}

TEST(AdvertisingId, IsEmptyWhenTheNativeSideFailsOrIsMissing) {
  for (const auto& [kind, id] : {std::pair{DeviceKind::ANDROID, TweetANE::EXTENSION_ID},
                                 std::pair{DeviceKind::IOS, TweetANEiOS::EXTENSION_ID}}) {
    EXPECT_EQ(App(kind).main().myTW->get_ad_id(), "");
    Phone phone(kind);
    phone.standIn(id).results.clear();
    EXPECT_EQ(phone.main().myTW->get_ad_id(), "");
  }
}

TEST(AdvertisingId, IsNotReadOnIosWithoutThePlayersConsent) {
  Phone phone(DeviceKind::IOS);
  auto& native = phone.standIn(TweetANEiOS::EXTENSION_ID);
  // The answer is no, and the single recorded call shows that the id itself is then not asked for.
  native.results["isSupportedIDFA"] = false;
  EXPECT_EQ(phone.main().myTW->get_ad_id(), "");
  EXPECT_THAT(native.calls, ElementsAre("isSupportedIDFA"));
}

TEST(Tweet, AnyStatusOfTheAndroidExtensionEndsTheApp) {
  Phone phone(DeviceKind::ANDROID);
  phone.standIn(TweetANE::EXTENSION_ID).raise("whatever");
  phone.step();
  EXPECT_EQ(phone.platform().exitCode, 0);
}

TEST(Tweet, APhotoGoesThroughTheExtensionOrElseTheServersPage) {
  // The text is the same on all three ways. Only the desktop escapes it, as it travels in the
  // query of an address.
  const std::string message = "クオンタ\n開いた \r#クオンタ\nアプリ→http://127.0.0.1:1/qz-quon";
  for (const auto kind : {DeviceKind::IOS, DeviceKind::ANDROID, DeviceKind::DESKTOP}) {
    Phone phone(kind, {.domain = "127.0.0.1:1"});
    Sutility::tw_photo(rt::Clip(), "開いた", 8, 8);
    if (kind == DeviceKind::IOS) {
      EXPECT_EQ(phone.standIn(TweetANEiOS::EXTENSION_ID).calls.back(), "tweetWithTextImage " + message);
    } else if (kind == DeviceKind::ANDROID) {
      EXPECT_EQ(phone.standIn(TweetANE::EXTENSION_ID).calls.back(), "tweet " + message + " png");
    } else {
      EXPECT_THAT(phone.platform().openedUrls, ElementsAre("http://127.0.0.1:1/api_v1/tw_common.php?in_msg=" +
                                                           rt::percentEncode(message)));
    }
  }
}

}  // namespace
}  // namespace quonta::test
