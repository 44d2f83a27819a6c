#include "runtime/Device.h"

namespace rt {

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

}  // namespace rt
