/*
 * Drives one native video object for each unit. setupAd creates it under a new handle, call() puts
 * that handle before the other arguments, and onStatus accepts only events that carry it.
 */
#include "video/driver/Nend.h"

#include <charconv>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "video/extensions/Level.h"

namespace quonta::driver {
namespace {

constexpr const char* EXTENSION_ID = "quonta.video.nend";
constexpr ByAdType<const char*> OBJECT_NAMES{"Rewarded", "Interstitial"};

struct LoadError {
  int first, last;
  const char* description;
};
constexpr LoadError LOAD_ERRORS[]{
    {204, 204, "配信広告なし"},         {400, 400, "不正なリクエスト"},
    {500, 599, "サーバーエラー"},       {600, 600, "SDK内部のエラー"},
    {601, 601, "広告ダウンロード失敗"}, {602, 602, "フルボード広告のフォールバック失敗"},
    {603, 603, "ネットワークが無効"},
};

int errorCodeOf(const Level& level) {
  const std::string text = level["Code:"];
  // Text that is not a number, or one too large for an int, leaves the 0 in place, which
  // describeLoadError reports as unknown.
  int code = 0;
  std::from_chars(text.data(), text.data() + text.size(), code);
  return code;
}

}  // namespace

Nend::~Nend() {
  // An inactive subscription means that create never succeeded, so there is nothing to dispose.
  if (!notifications_.active()) return;
  // An exception that left a destructor would end the program.
  try {
    call("dispose");
  } catch (const rt::Error&) {
    rt::debugLog("Nend: an ad object could not be disposed");
  }
}

std::string Nend::describeLoadError(int code) {
  const std::string start = std::to_string(code) + ": ";
  for (const LoadError& error : LOAD_ERRORS) {
    // Both ends of a range belong to it: 503 lies in 500 to 599 and is a server error, while 401
    // matches no entry.
    if (code >= error.first && code <= error.last) return start + error.description;
  }
  return start + "不明なエラー";
}

void Nend::setupAd() {
  static int objects = 0;
  handle_ = std::to_string(++objects);
  context_ = rt::runtime().extensions.requireContext(EXTENSION_ID);
  call("create", {adUnit.zoneCode, adUnit.appCode});
  // Subscribed only after create has returned, since the destructor takes an active subscription
  // as the sign that the object exists.
  notifications_ = context_->onStatus.connect([this](const auto& event) { onStatus(event); });
}

bool Nend::playAd() {
  call("show");
  return true;
}

rt::NativeValue Nend::call(const std::string& operation, rt::NativeArguments arguments) {
  arguments.emplace(arguments.begin(), handle_);
  // For a rewarded unit, "load" becomes "loadRewarded".
  return context_->call(operation + OBJECT_NAMES[adUnit.adType], arguments);
}

void Nend::onStatus(const rt::StatusEvent& event) {
  const Level level(event.level);
  if (level["Handle:"] != handle_) return;
  if (event.code == "loadComplete") adUnit.didLoadCallback();
  if (event.code == "loadError") adUnit.didFailLoadCallback(describeLoadError(errorCodeOf(level)));
  if (event.code == "videoComplete") adUnit.didFinishVideoCallback();
  if (event.code == "videoError") adUnit.didErrorCallback("ErrorCode:" + level["Code:"]);
  if (event.code == "click") adUnit.willLeaveAppCallback();
  if (event.code == "close") adUnit.didCloseAdCallback();
}

}  // namespace quonta::driver
