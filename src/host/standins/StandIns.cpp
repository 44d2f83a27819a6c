#include "host/standins/StandIns.h"

#include "host/standins/VideoStandIn.h"

namespace host {

void installStandIns(rt::Runtime& runtime) {
  if (!runtime.device.isIos() && !runtime.device.isAndroid()) return;
  installVideoStandIns(runtime);
}

}  // namespace host
