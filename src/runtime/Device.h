#pragma once

#include <string>

namespace rt {

enum class DeviceKind { DESKTOP, IOS, ANDROID };

/// What the device says about itself. The game tells platforms apart by these texts alone.
struct Device {
  std::string manufacturer;
  std::string os;
  std::string runtimeVersion;
  std::string language = "ja";
  int screenWidth = 0;
  int screenHeight = 0;
  int screenDpi = 0;

  /// A typical device of the kind. A size of 0 is that device's own; the desktop's is always the stage's.
  static Device profile(DeviceKind kind, int screenWidth = 0, int screenHeight = 0);
  /// The same from a command line: "desktop", "ios" or "android", and "WxH" or nothing. Throws `Error`.
  static Device parse(const std::string& kind, const std::string& screen = "");

  /// The screen row from which native views are counted: on a tall Android phone they begin below the cut-out
  /// and the status bar.
  double nativeViewTop() const;

  bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
  bool isIos() const { return manufacturer.find("iOS") != std::string::npos; }
  bool isWindows() const { return os.find("Windows") != std::string::npos; }
};

/// What the runtime asks of the operating system. The host implements it.
class Platform {
 public:
  virtual ~Platform() = default;
  /// Opens an address outside the app. Failures are silent.
  virtual void openUrl(const std::string& url) = 0;
  virtual void setClipboard(const std::string& text) = 0;
  virtual void setKeepAwake(bool awake) = 0;
  /// Ends the program once the running event is over.
  virtual void exit(int code) = 0;
};

}  // namespace rt
