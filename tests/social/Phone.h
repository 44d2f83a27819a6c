#pragma once

#include <gmock/gmock.h>

#include "host/standins/QuietStandIn.h"
#include "host/standins/ShareSheetStandIn.h"
#include "host/standins/SocialStandIns.h"
#include "runtime/native/PhoneServices.h"
#include "screens/Progress.h"

namespace quonta::test {

using rt::DeviceKind;

/// The game over the stand-ins for sharing, analytics and notifications.
struct Phone : App {
  /// `prepare` may script the stand-ins before the game starts.
  explicit Phone(rt::Device device, Settings settings = {}, NativeSide prepare = {})
      : App(std::move(device), std::move(settings), [prepare](rt::Runtime& runtime) {
          if (!runtime.device.isWindows()) host::installSocialStandIns(runtime);
          if (prepare) prepare(runtime);
        }) {}
  explicit Phone(DeviceKind kind, Settings settings = {}, NativeSide prepare = {})
      : Phone(rt::Device::profile(kind), std::move(settings), std::move(prepare)) {}

  template <class T = host::QuietStandIn>
  T& standIn(const std::string& id) {
    return *runtime().extensions.find<T>(id);
  }
  const std::vector<rt::NativeArguments>& shared() {
    return standIn<host::ShareSheetStandIn>(rt::ShareSheet::ID).shared;
  }

  /// Taps, and waits long enough for any pop-up to open or close.
  void press(const rt::DisplayObject& button) {
    tap(button);
    step(12);
  }
  /// The same for a button of what a stand-in shows.
  void answer(const std::string& path) { press(runtime().stage.overlay.child(path)); }
};

}  // namespace quonta::test
