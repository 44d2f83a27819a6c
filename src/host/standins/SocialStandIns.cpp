/*
 * Registers the social extensions under the ids that the game looks up, most of them as tables of
 * fixed results. The share sheet, analytics and activation tracker are common to both phones; the
 * rest depends on the device. A device that is not iOS gets the Android set, so the caller has to
 * rule out a desktop first.
 */
#include "host/standins/SocialStandIns.h"

#include "host/standins/NotificationsStandIn.h"
#include "host/standins/QuietStandIn.h"
#include "host/standins/ShareSheetStandIn.h"
#include "runtime/native/PhoneServices.h"

namespace host {
namespace {

constexpr const char* ADVERTISING_ID = "stand-in-advertising-id";

}  // namespace

void installSocialStandIns(rt::Runtime& runtime) {
  const auto addQuiet = [&](const char* id, QuietStandIn::Results functions) {
    runtime.extensions.add<QuietStandIn>(id, std::move(functions));
  };
  runtime.extensions.add<ShareSheetStandIn>(rt::ShareSheet::ID);
  // The table is also the list of accepted functions, because a `QuietStandIn` throws for a name
  // that it lacks.
  addQuiet(rt::Analytics::ID, {{rt::Analytics::IS_SUPPORTED, true},
                               {rt::Analytics::INITIALISE_APP, true},
                               {rt::Analytics::LOG_EVENT, true}});
  // An empty value still makes the function known; it just returns nothing of use.
  addQuiet("ane.norvane.tenjin", {{"tenjin_init", {}}, {"tenjin_appActivated", {}}});

  if (runtime.device.isIos()) {
    runtime.extensions.add<NotificationsStandIn>(rt::Notifications::ID);
    addQuiet("ane.norvane.tweetiOS.TweetiOSANE", {{"isSupportedIDFA", true},
                                                  {"getUUID", ADVERTISING_ID},
                                                  {"isSupported", true},
                                                  {"tweetWithTextImage", ""}});
  } else {
    addQuiet("ane.norvane.tweet.TweetANE", {{"adid_func", ADVERTISING_ID}, {"tweet", ""}});
  }
}

}  // namespace host
