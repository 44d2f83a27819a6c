#include "host/standins/StandIns.h"

namespace host {

void installStandIns(rt::Runtime& runtime) {
  if (!runtime.device.isIos() && !runtime.device.isAndroid()) return;
}

}  // namespace host
