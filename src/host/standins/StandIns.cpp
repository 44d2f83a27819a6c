#include "host/standins/StandIns.h"

#include "host/standins/SocialStandIns.h"

#include "host/standins/VideoStandIn.h"

namespace host {

void installStandIns(rt::Runtime& runtime) {
  if (!runtime.device.isIos() && !runtime.device.isAndroid()) return;
  installSocialStandIns(runtime);
  installVideoStandIns(runtime);
}

}  // namespace host
