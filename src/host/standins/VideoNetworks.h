#pragma once

#include <span>

#include "runtime/Device.h"
#include "runtime/native/Extension.h"

namespace host {

/// How the native side of one ad network speaks. It is written apart from the game's own tables, as a real
/// one would be, so that a slip in either shows.
struct VideoNetwork {
  /// The level of each holds only what follows the ad's id.
  using Events = std::vector<rt::StatusEvent>;

  /// Rewarded videos, or interstitials.
  struct Kind {
    /// Without `load` the network loads by itself.
    std::string load, isReady, show;
    Events loaded, loadFailed;
    Events opened, finished, closedFinished, closedEarly;
    Events clicked, showFailed;
  };

  std::string name;
  std::string id;
  rt::DeviceKind device = rt::DeviceKind::IOS;
  /// Functions that are accepted and need no answer.
  std::vector<std::string> otherFunctions;
  /// The item that names the ad in a level, from the last argument of a call. Empty: there is one ad of a
  /// kind.
  std::string idKey;
  /// False: a show returns nothing, and so cannot be refused.
  bool showAnswers = true;
  std::vector<Kind> kinds;
};

std::span<const VideoNetwork> videoNetworks();

}  // namespace host
