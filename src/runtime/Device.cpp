#include "runtime/Device.h"

#include <cstdio>
#include <map>

#include "runtime/Error.h"

namespace rt {

namespace {
constexpr int SHORTEST_SIDE = 160;
constexpr int LONGEST_SIDE = 8192;
}  // namespace

Device Device::profile(DeviceKind kind, int screenWidth, int screenHeight) {
  if (kind == DeviceKind::DESKTOP) return {"Desktop", "Windows 10", "WIN 1,0,0,0", "ja", 640, 1120, 96};
  Device phone = kind == DeviceKind::IOS
                     ? Device{"iOS phone", "iPhone OS 17.0", "IOS 1,0,0,0", "ja", 1170, 2532, 460}
                     : Device{"Android Linux", "Linux 5.15", "AND 1,0,0,0", "ja", 1080, 2400, 420};
  if (screenWidth > 0 && screenHeight > 0) {
    phone.screenWidth = screenWidth;
    phone.screenHeight = screenHeight;
  }
  return phone;
}

Device Device::parse(const std::string& kind, const std::string& screen) {
  const std::map<std::string, DeviceKind> kinds{
      {"desktop", DeviceKind::DESKTOP}, {"ios", DeviceKind::IOS}, {"android", DeviceKind::ANDROID}};
  if (!kinds.contains(kind)) throw Error("--device " + kind + ": the devices are desktop, ios and android");
  if (screen.empty()) return profile(kinds.at(kind));

  int width = 0, height = 0;
  char more = 0;
  const auto plausible = [](int side) { return side >= SHORTEST_SIDE && side <= LONGEST_SIDE; };
  if (std::sscanf(screen.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || !plausible(width) || !plausible(height)) {
    throw Error("--screen " + screen + ": expected pixels as in 1170x2532, from " + std::to_string(SHORTEST_SIDE) +
                " to " + std::to_string(LONGEST_SIDE) + " a side");
  }
  return profile(kinds.at(kind), width, height);
}

}  // namespace rt
