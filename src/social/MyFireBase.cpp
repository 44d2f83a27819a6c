/*
 * Forwards named events to the native analytics extension once the base class's gate has opened.
 * `setUp` keeps the context only after the support check and the initialising call have succeeded,
 * so `send` can take a non-null `analytics_` as ready.
 */
#include "social/MyFireBase.h"

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/native/PhoneServices.h"

namespace quonta {
namespace {

constexpr std::string_view FIREBASE_PATH = "/firebase/get_firebase_stat.php";

}  // namespace

MyFireBase::MyFireBase() : AnalyticsBase(FIREBASE_PATH, "ja") {}

void MyFireBase::setUp() {
  rt::Runtime& runtime = rt::runtime();
  if (!runtime.device.isIos() && !runtime.device.isAndroid()) return;
  auto context = runtime.extensions.createContext(rt::Analytics::ID);
  try {
    if (!context || !rt::isTrue(context->call(rt::Analytics::IS_SUPPORTED))) return;
    context->call(rt::Analytics::INITIALISE_APP);
    analytics_ = std::move(context);
  } catch (const rt::Error&) {
    // The tracker stays off.
  }
}

void MyFireBase::send(const std::string& name, const std::map<std::string, std::string>& params) {
  if (!analytics_) return;
  rt::NativeArguments arguments{name};
  // Flattens the map behind the name: an event "clear" with stage = 3 and hints = 1 is sent as
  // "clear", "hints", "1", "stage", "3", in the map's key order.
  for (const auto& [key, value] : params) arguments.insert(arguments.end(), {key, value});
  try {
    analytics_->call(rt::Analytics::LOG_EVENT, arguments);
  } catch (const rt::Error&) {
    // A lost event must not cost the player the clear that it reports.
  }
}

}  // namespace quonta
