#pragma once

#include "runtime/native/Extension.h"
#include "video/extensions/ExtensionSpecs.h"
#include "video/extensions/Level.h"

namespace quonta {

/// A status event of an ad extension.
struct AdEvent {
  /// One of the classes in StatusCodes.h.
  std::string_view eventClass;
  /// The status code as it came, which need not be one that its class lists.
  std::string type;
  /// The ad that the event is about.
  std::string id;
  Level level;

  std::string getMessage() const { return level["Message:"]; }
};

/// The wrapper of one of the six iOS ad extensions: it forwards operations by their native names and turns
/// status events into `AdEvent`s. It remembers nothing. Off iOS it does nothing and answers false.
class AdExtension {
 public:
  /// Throws `rt::Error` on an iOS device that lacks the extension.
  explicit AdExtension(const ExtensionSpec& spec);
  AdExtension(const AdExtension&) = delete;

  static bool isSupported();
  std::string_view getExtensionVersion() const { return spec_.extensionVersion; }
  std::string_view getSdkVersion() const { return isSupported() ? spec_.sdkVersion : "undefined"; }

  // An operation that the network does not have does nothing. A failure of the native side is an `rt::Error`.
  void setup(const rt::NativeArguments& codes) { call(spec_.setup, codes); }
  void load(AdType type, const std::string& id) { callFor(spec_.functions[type].load, id); }
  bool isReady(AdType type, const std::string& id);
  /// True: the ad is on the screen, and a close or an error will follow.
  bool show(AdType type, const std::string& id);

  rt::Signal<const AdEvent&> onEvent;

 private:
  rt::NativeValue call(std::string_view function, const rt::NativeArguments& arguments);
  rt::NativeValue callFor(std::string_view function, const std::string& id);
  void onStatusEventHandler(const rt::StatusEvent& status);
  void log(const std::string& text) const;

  const ExtensionSpec& spec_;
  std::unique_ptr<rt::ExtensionContext> context_;
  rt::Subscription status_;
};

}  // namespace quonta
