/*
 * Lets loads, ready queries and plays reach the network only after setupAd has returned without
 * throwing.
 */
#include "video/driver/Base.h"

#include "runtime/Runtime.h"

namespace quonta::driver {

void Base::setup() {
  if (!isSupportedPlatform()) return;
  setupAd();
  hasExtension_ = true;
}

void Base::preload() {
  if (!hasExtension_) return;
  adUnit.willLoadCallback();
  // Noted before loadAd, so that a load that throws has to wait out the interval too.
  lastLoadStartTime_ = rt::runtime().loop.now();
  loadAd();
}

bool Base::isReady() { return hasExtension_ && isAdReady(); }

bool Base::play() {
  if (!isReady()) return false;
  adUnit.willPlayVideoCallback();
  return playAd();
}

bool Base::needsReload() {
  if (isReady()) return false;
  return !lastLoadStartTime_ || rt::runtime().loop.now() - *lastLoadStartTime_ >= LOAD_INTERVAL;
}

}  // namespace quonta::driver
