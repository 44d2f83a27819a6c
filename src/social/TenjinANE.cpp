/*
 * Wraps the native activation tracker. `init` creates the context, connects its log and starts it
 * with the key, and subscribes to the app's activations only if the start succeeded. An activation
 * call that fails later is ignored.
 */
#include "social/TenjinANE.h"

#include "runtime/Error.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr const char* FN_INIT = "tenjin_init";
constexpr const char* FN_APP_ACTIVATED = "tenjin_appActivated";
constexpr const char* EVENT_LOG = "Log";

void onNativeLog(const rt::StatusEvent& event) {
  if (event.code == EVENT_LOG) rt::debugLog("TenjinANE:" + event.level);
}

}  // namespace

bool TenjinANE::isSupported() { return rt::runtime().device.isIos() || rt::runtime().device.isAndroid(); }

void TenjinANE::init(const std::string& key) {
  if (!isSupported()) return;
  context_ = rt::runtime().extensions.createContext(EXTENSION_ID);
  if (!context_) return;
  // Connected before the start call, so that messages sent during it are caught too.
  status_ = context_->onStatus.connect(onNativeLog);
  if (!tryCall(FN_INIT, {key})) return;
  activated_ = rt::runtime().onActivate.connect([this] { tryCall(FN_APP_ACTIVATED); });
}

// Needs a non-null `context_`; `init` returns before any call if there is none.
bool TenjinANE::tryCall(const char* function, const rt::NativeArguments& arguments) {
  try {
    context_->call(function, arguments);
    return true;
  } catch (const rt::Error&) {
    return false;
  }
}

}  // namespace quonta
