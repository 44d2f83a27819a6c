#pragma once

#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/native/Extension.h"

namespace quonta {

class Main;

/// The phone's share sheet. The app suspends itself while the sheet is up and then carries on in place:
/// without an interstitial, and however long it took.
class MyShare {
 public:
  MyShare();

  /// False on the desktop, and on a phone without a working share sheet.
  bool isSupported() const { return sheet_ != nullptr; }
  /// Opens the sheet; nothing if sharing is not supported.
  void shareStrImage(const std::string& message, const rt::BitmapData* picture = nullptr,
                     const std::string& address = "");

 private:
  void resume();

  Main& main;
  std::unique_ptr<rt::ExtensionContext> sheet_;
  rt::Subscription status_;
  bool sharing_ = false;
};

/// The line of a shared text that leads to the app. Without a server there is no address, and it is empty.
std::string shareLinkLine(const Main& main);

/// A picture as the native side takes it.
rt::NativeValue pngBytes(const rt::BitmapData& picture);

}  // namespace quonta
