#pragma once

namespace quonta {

/// Connects one ad unit to its network. Destroying a driver releases what it holds of the network and ends
/// its reports. Whatever reaches the native side may throw `rt::Error`.
class IAdDriver {
 public:
  virtual ~IAdDriver() = default;

  /// Whether the network can run on this device. If not, the other operations do nothing.
  virtual bool isSupportedPlatform() const = 0;
  /// Prepares the network for the unit's placement.
  virtual void setup() = 0;
  /// Starts loading an ad.
  virtual void preload() = 0;
  virtual bool isReady() = 0;
  /// True: the show has started.
  virtual bool play() = 0;
  /// Whether the reload pass should call `preload` now.
  virtual bool needsReload() = 0;
};

}  // namespace quonta
