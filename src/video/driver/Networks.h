#pragma once

#include "video/extensions/ExtensionSpecs.h"
#include "video/extensions/StatusCodes.h"

namespace quonta::driver {

/// The status code, if any, by which a network says each thing about an ad of one type. One code may say two.
struct Reports {
  StatusCode didLoad, didFailLoad, didFinishVideo, didCloseAd, didCloseAdEarly, willLeaveApp, didError;
  /// Codes that say only that the ad is no longer loaded, from a network that cannot be asked.
  std::array<StatusCode, 2> unloaded;
};

/// One of the networks that are reached through an `AdExtension`.
struct Network {
  std::string_view prefix;
  const ExtensionSpec& extension;
  ByAdType<Reports> reports;
  /// The name in `Settings::network_keys` of a key that the setup takes after the application code.
  std::string_view appKeyName;
};

/// Null if the prefix of the ad list names none of them.
const Network* findNetwork(std::string_view prefix);

}  // namespace quonta::driver
