/*
 * Runs one ad placement through a driver chosen by its prefix, and turns that driver's reports
 * into the end of a play. After construction, calls to the driver go through `ask`, which answers
 * false if the unit is disposed, has no driver or the native side throws. Reports come back the
 * other way and set the status; the open play sits in `play_`, which is emptied as the play ends.
 */
#include "video/AdUnit.h"

#include <utility>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "video/driver/ExtensionDriver.h"
#include "video/driver/Maio.h"
#include "video/driver/Nend.h"

namespace quonta {
namespace {

std::unique_ptr<IAdDriver> createDriver(AdUnit& unit) {
  if (unit.prefix == "nend") return std::make_unique<driver::Nend>(unit);
  if (unit.prefix == "maio") return std::make_unique<driver::Maio>(unit);
  if (const auto* network = driver::findNetwork(unit.prefix)) {
    return std::make_unique<driver::ExtensionDriver>(unit, *network);
  }
  throw rt::Error("Unsupported Ad type. Prefix:" + unit.prefix);
}

}  // namespace

AdUnit::AdUnit(AdType type, AdEntry entry)
    : adType(type),
      prefix(std::move(entry.prefix)),
      title(std::move(entry.title)),
      appCode(std::move(entry.appCode)),
      zoneCode(std::move(entry.zoneCode)) {
  // `setUpDriver` turns its own failures into false, but this `preload` goes straight to the
  // driver, not through `ask`, so its error leaves the constructor.
  if (setUpDriver()) {
    driver_->preload();
  } else {
    driver_.reset();
    status_ = AdUnitStatus::NOT_AVAILABLE;
  }
}

bool AdUnit::setUpDriver() {
  try {
    driver_ = createDriver(*this);
    driver_->setup();
    return driver_->isSupportedPlatform();
  } catch (const rt::Error&) {
    return false;
  }
}

void AdUnit::dispose() {
  disposed_ = true;
  // With a play open the driver stays until the unit itself is destroyed, so the closing report
  // can still arrive.
  if (!play_) driver_.reset();
}

bool AdUnit::ask(const std::function<bool(IAdDriver&)>& operation) {
  if (!driver_ || disposed_) return false;
  try {
    return operation(*driver_);
  } catch (const rt::Error&) {
    rt::debugLog("AdUnit: a native call failed for " + describe());
    return false;
  }
}

bool AdUnit::isReady() { return ask(&IAdDriver::isReady); }

bool AdUnit::play(PlayCallbacks callbacks) {
  if (!ask(&IAdDriver::play)) return false;
  play_ = std::move(callbacks);
  return true;
}

bool AdUnit::reload() {
  if (!ask(&IAdDriver::needsReload)) return false;
  preload();
  return true;
}

void AdUnit::preload() {
  ask([](IAdDriver& driver) {
    driver.preload();
    return true;
  });
}

bool AdUnit::isSameAs(const AdEntry& entry) const {
  return prefix == entry.prefix && appCode == entry.appCode && zoneCode == entry.zoneCode;
}

void AdUnit::willPlayVideoCallback() {
  status_ = AdUnitStatus::NEEDS_LOAD;
  watchedToEnd_ = false;
}

void AdUnit::didCloseAdCallback() {
  // Emptying `play_` first means that a second close or a late error finds no play and calls
  // nothing. On a disposed unit the `preload` that follows does nothing.
  if (const auto ended = std::exchange(play_, {})) ended->completionCallback(watchedToEnd_);
  preload();
}

void AdUnit::willLeaveAppCallback() {
  if (play_) play_->leaveAppCallback();
}

void AdUnit::didErrorCallback(const std::string& /*message*/) {
  status_ = AdUnitStatus::ERROR;
  if (const auto ended = std::exchange(play_, {})) ended->errorCallback();
}

}  // namespace quonta
