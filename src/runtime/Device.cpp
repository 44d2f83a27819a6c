/*
 * Supplies typical device profiles, by kind or from command-line texts, and works out where native
 * views begin. The texts are checked first and then go through the same profile lookup.
 */
#include "runtime/Device.h"

#include <cstdio>
#include <map>

#include "runtime/Error.h"

namespace rt {

namespace {
constexpr int SHORTEST_SIDE = 160;
constexpr int LONGEST_SIDE = 8192;
/// In shares of the screen's width.
constexpr double STATUS_BAR_SHARE = 31.5 / 640;
constexpr double CUT_OUT_SHARE = 74.0 / 640;
}  // namespace

Device Device::profile(DeviceKind kind, int screenWidth, int screenHeight) {
  if (kind == DeviceKind::DESKTOP) return {"Desktop", "Windows 10", "WIN 1,0,0,0", "ja", 640, 1120, 96};
  Device phone = kind == DeviceKind::IOS
                     ? Device{"iOS phone", "iPhone OS 17.0", "IOS 1,0,0,0", "ja", 1170, 2532, 460}
                     : Device{"Android Linux", "Linux 5.15", "AND 1,0,0,0", "ja", 1080, 2400, 420};
  // One side alone is not enough: the typical size then stays.
  if (screenWidth > 0 && screenHeight > 0) {
    phone.screenWidth = screenWidth;
    phone.screenHeight = screenHeight;
  }
  return phone;
}

double Device::nativeViewTop() const {
  // Height to width in whole tenths, rounded down. 1080 x 2400 gives 22 and the cut-out share,
  // about 125 pixels; 1080 x 2280 gives 21 and the status bar share, about 53.
  const int tenths = screenHeight * 10 / screenWidth;
  if (!isAndroid() || tenths <= 20) return 0;
  return screenWidth * (tenths == 21 ? STATUS_BAR_SHARE : CUT_OUT_SHARE);
}

Device Device::parse(const std::string& kind, const std::string& screen) {
  const std::map<std::string, DeviceKind> kinds{
      {"desktop", DeviceKind::DESKTOP}, {"ios", DeviceKind::IOS}, {"android", DeviceKind::ANDROID}};
  if (!kinds.contains(kind)) throw Error("--device " + kind + ": the devices are desktop, ios and android");
  if (screen.empty()) return profile(kinds.at(kind));

  int width = 0, height = 0;
  char more = 0;
  const auto plausible = [](int side) { return side >= SHORTEST_SIDE && side <= LONGEST_SIDE; };
  // The extra character is read only to catch leftovers: "1170x2532px" makes three conversions and
  // is refused. Five digits at most keep each number within an int.
  if (std::sscanf(screen.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || !plausible(width) ||
      !plausible(height)) {
    throw Error("--screen " + screen + ": expected pixels as in 1170x2532, from " +
                std::to_string(SHORTEST_SIDE) + " to " + std::to_string(LONGEST_SIDE) + " a side");
  }
  return profile(kinds.at(kind), width, height);
}

}  // namespace rt
