#pragma once

#include "video/driver/Base.h"
#include "video/driver/Networks.h"
#include "video/extensions/AdExtension.h"

namespace quonta::driver {

/// The driver of the six networks in Networks.cpp. All units of a network share one wrapper, which is set up
/// with the application code of the first of them and lives as long as the last.
class ExtensionDriver final : public Base {
 public:
  ExtensionDriver(AdUnit& unit, const Network& network) : Base(unit), network_(network) {}

  bool isSupportedPlatform() const override { return AdExtension::isSupported(); }

 private:
  void setupAd() override;
  void loadAd() override;
  bool isAdReady() override;
  bool playAd() override { return extension_->show(adUnit.adType, adUnit.zoneCode); }

  void onEvent(const AdEvent& event);

  const Network& network_;
  std::shared_ptr<AdExtension> extension_;
  rt::Subscription events_;
  /// The last that was heard of the ad is that it loaded: the readiness of a network that cannot be asked.
  bool isLoaded_ = false;
};

}  // namespace quonta::driver
