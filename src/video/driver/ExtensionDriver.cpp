/*
 * Connects one ad unit to the wrapper that its network's units share, and turns status codes into
 * the unit's callbacks by the table in network_.reports. Every driver of the network hears every
 * event of the wrapper, so onEvent first drops those for other zones.
 */
#include "video/driver/ExtensionDriver.h"

#include <algorithm>
#include <map>

#include "frame/Main.h"

namespace quonta::driver {
namespace {

std::shared_ptr<AdExtension> shareExtension(const Network& network, const std::string& appCode) {
  static std::map<const Network*, std::weak_ptr<AdExtension>> shared;
  // The map holds weak pointers and keeps no wrapper alive. Once the last driver has gone, the
  // next setup builds a new one.
  if (auto existing = shared[&network].lock()) return existing;

  rt::NativeArguments codes{appCode};
  if (!network.appKeyName.empty())
    codes.emplace_back(Main::getInstance().settings.networkKey(network.appKeyName));
  auto extension = std::make_shared<AdExtension>(network.extension);
  extension->setup(codes);
  // Entered only after the setup, so a setup that throws leaves no wrapper for the next unit to
  // find.
  shared[&network] = extension;
  return extension;
}

bool endsLoadedState(const Reports& reports, StatusCode code) {
  const std::array codes{reports.didFailLoad,  reports.didFinishVideo, reports.didCloseAd,
                         reports.willLeaveApp, reports.didError,       reports.unloaded[0],
                         reports.unloaded[1]};
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

void ExtensionDriver::setupAd() {
  extension_ = shareExtension(network_, adUnit.appCode);
  events_ = extension_->onEvent.connect([this](const AdEvent& event) { onEvent(event); });
}

void ExtensionDriver::loadAd() {
  isLoaded_ = false;
  extension_->load(adUnit.adType, adUnit.zoneCode);
}

bool ExtensionDriver::isAdReady() {
  const bool canBeAsked = !network_.extension.functions[adUnit.adType].isReady.empty();
  return canBeAsked ? extension_->isReady(adUnit.adType, adUnit.zoneCode) : isLoaded_;
}

void ExtensionDriver::onEvent(const AdEvent& event) {
  if (event.id != adUnit.zoneCode) return;
  const Reports& reports = network_.reports[adUnit.adType];
  const StatusCode code = event.type;
  // A load report makes this true, a click after it makes it false, and a code that the table does
  // not list leaves it as it was.
  isLoaded_ = code == reports.didLoad || (isLoaded_ && !endsLoadedState(reports, code));

  // These are separate tests because one code may say two things. The finish is reported before
  // the close.
  if (code == reports.didLoad) adUnit.didLoadCallback();
  if (code == reports.didFailLoad) adUnit.didFailLoadCallback(event.getMessage());
  if (code == reports.didFinishVideo) adUnit.didFinishVideoCallback();
  if (code == reports.willLeaveApp) adUnit.willLeaveAppCallback();
  if (code == reports.didError) adUnit.didErrorCallback(event.getMessage());
  if (code == reports.didCloseAd || code == reports.didCloseAdEarly) adUnit.didCloseAdCallback();
}

}  // namespace quonta::driver
