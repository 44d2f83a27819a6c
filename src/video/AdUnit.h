#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "video/AdList.h"
#include "video/driver/IAdDriver.h"

namespace quonta {

/// Only `NOT_AVAILABLE`, which is final, steers anything: whether a unit can play is asked of its network.
enum class AdUnitStatus { NOT_AVAILABLE, INITIAL, LOADING, LOAD_FAILED, READY, NEEDS_LOAD, ERROR };

/// One placement of one network for one ad type. It owns the network's driver and makes of its reports, in
/// whatever order and number they come, exactly one end for each play.
class AdUnit {
 public:
  struct PlayCallbacks {
    std::function<void(bool watchedToEnd)> completionCallback;
    std::function<void()> leaveAppCallback;
    std::function<void()> errorCallback;
  };

  /// Starts the first load, and throws `rt::Error` if that request fails. A network that is unknown, missing
  /// or cannot be set up makes the unit `NOT_AVAILABLE`.
  AdUnit(AdType type, AdEntry entry);
  AdUnit(const AdUnit&) = delete;

  /// Releases the network. A play that is open still comes to its end, for whoever keeps the unit till then.
  void dispose();

  bool isReady();
  /// True: the play is open until the completion or the error callback. False: nothing will be called.
  bool play(PlayCallbacks callbacks);
  bool isPlaying() const { return play_.has_value(); }
  /// True if a new load was due and has been started.
  bool reload();

  AdUnitStatus status() const { return status_; }
  bool isSameAs(const AdEntry& entry) const;
  /// For the debug log, and so without the application code: for some networks that is a key.
  std::string describe() const { return prefix + " (" + title + ") " + zoneCode; }

  // The driver's reports. The network's messages are of no use to the game.
  void willLoadCallback() { status_ = AdUnitStatus::LOADING; }
  void didLoadCallback() { status_ = AdUnitStatus::READY; }
  void didFailLoadCallback(const std::string& /*message*/) { status_ = AdUnitStatus::LOAD_FAILED; }
  void willPlayVideoCallback();
  void didFinishVideoCallback() { watchedToEnd_ = true; }
  void didCloseAdCallback();
  void willLeaveAppCallback();
  void didErrorCallback(const std::string& message);

  const AdType adType;
  const std::string prefix;
  std::string title;
  const std::string appCode;
  const std::string zoneCode;

 private:
  bool setUpDriver();
  void preload();
  /// Runs an operation of the driver, taking a failure of the native side for a no.
  bool ask(const std::function<bool(IAdDriver&)>& operation);

  AdUnitStatus status_ = AdUnitStatus::INITIAL;
  bool watchedToEnd_ = false;
  bool disposed_ = false;
  std::optional<PlayCallbacks> play_;
  std::unique_ptr<IAdDriver> driver_;
};

}  // namespace quonta
