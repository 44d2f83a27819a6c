/*
 * Registers the device for push notifications and passes its token to the app server. The
 * constructor reads the push environment from the application descriptor and creates the native
 * context only if it finds one. `_regist` then subscribes, the token arrives later as a status
 * event, and `sendToken` reports it.
 */
#include "social/ZtPushIOS.h"

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/native/PhoneServices.h"
#include "runtime/net/Url.h"

namespace quonta {
namespace {

namespace Notifications = rt::Notifications;

constexpr int REGIST_INTERVAL_SEC = 60;

// Removes only the first match and tells whether there was one, so a caller can loop until none is
// left.
bool eraseFirst(std::string& text, const std::string& piece) {
  const auto at = text.find(piece);
  if (at != std::string::npos) text.erase(at, piece.size());
  return at != std::string::npos;
}

}  // namespace

std::string ZtPushIOS::pushEnvironment(std::string descriptor) {
  // Blanks go first, so that an entry broken over lines or padded with spaces still matches as one
  // piece.
  for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"}) {
    while (eraseFirst(descriptor, blank)) continue;
  }
  for (const char* environment : {"production", "development"}) {
    const std::string entry = std::string("<string>") + environment + "</string>";
    // A commented-out entry has to go, or the search below would take it for a live one. If both
    // environments are live, production wins, as it is tried first.
    eraseFirst(descriptor, "<!--" + entry + "-->");
    if (descriptor.find(entry, 1) != std::string::npos) return environment;
  }
  return {};
}

ZtPushIOS::ZtPushIOS(std::string app_id, std::string client_id, std::string domain)
    : app_id_(std::move(app_id)),
      client_id_(std::move(client_id)),
      domain_(std::move(domain)),
      apn_div_(pushEnvironment(rt::runtime().applicationDescriptor())) {
  if (!apn_div_.empty()) remoteNot_ = rt::runtime().extensions.createContext(Notifications::ID);
  if (!remoteNot_) return;
  status_ = remoteNot_->onStatus.connect([this](const rt::StatusEvent& event) {
    if (event.code == Notifications::TOKEN) sendToken(event.level);
  });
}

void ZtPushIOS::_regist() {
  const std::int64_t now = rt::runtime().loop.unixSeconds();
  // A call 59 seconds after the last accepted one is ignored, and one after 60 goes through.
  if (now - regDate_ < REGIST_INTERVAL_SEC) return;
  regDate_ = now;
  if (!remoteNot_) return;
  try {
    if (rt::isTrue(remoteNot_->call(Notifications::SUPPORTED_STYLES)))
      remoteNot_->call(Notifications::SUBSCRIBE);
  } catch (const rt::Error&) {
    // No different from a player who says no.
  }
}

void ZtPushIOS::sendToken(const std::string& token) {
  const std::string url = "http://" + domain_ +
                          "/APN/regist.php?registration_id=" + rt::percentEncode(token) +
                          "&app_id=" + app_id_ + "&client_id=" + client_id_ + "&apn_div=" + apn_div_;
  // The reply is not looked at, so a failed report is not repeated from here.
  request_ = rt::runtime().http.get({url}, [](const rt::HttpReply&) {});
}

}  // namespace quonta
