#pragma once

#include <optional>

#include "video/AdUnit.h"
#include "video/driver/IAdDriver.h"

namespace quonta::driver {

/// What all drivers do alike: the platform gate, the reports of a load's and a play's start, and the reload
/// rule. A network fills in the four hooks and passes on what it hears to `adUnit`.
class Base : public IAdDriver {
 public:
  /// A load that has led to nothing, for whatever reason, is not repeated sooner than this.
  static constexpr double LOAD_INTERVAL = 120'000;

  explicit Base(AdUnit& unit) : adUnit(unit) {}
  Base(const Base&) = delete;

  bool isSupportedPlatform() const override { return true; }
  void setup() final;
  void preload() final;
  bool isReady() final;
  bool play() final;
  bool needsReload() final;

 protected:
  virtual void setupAd() = 0;
  virtual void loadAd() = 0;
  virtual bool isAdReady() = 0;
  virtual bool playAd() = 0;

  AdUnit& adUnit;

 private:
  /// The setup went through, so the network's object exists.
  bool hasExtension_ = false;
  std::optional<double> lastLoadStartTime_;
};

}  // namespace quonta::driver
