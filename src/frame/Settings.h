#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quonta {

/// What a build is told about the outside world. Everything is empty by default, which keeps the game
/// offline and free of ads.
struct Settings {
  /// Hosts, each with an optional ":port": the app server, the push server, the statistics server and the
  /// site of the privacy page.
  std::string domain;
  std::string push_domain;
  std::string stats_domain;
  std::string privacy_domain;
  /// The host fragment that the ad pages' link rule looks for in an address.
  std::string link_host;
  /// The ad networks' keys, by the name that each driver asks for.
  std::map<std::string, std::string, std::less<>> network_keys;

  /// Empty if there is no such key.
  std::string networkKey(std::string_view name) const;

  /// Reads a JSON object with the fields above, all optional. Malformed text, an unknown key or a wrong
  /// value is an `rt::Error` of one line that names `source` and the fault.
  static Settings parse(std::string_view json, const std::string& source);
  /// The same for a file; one that cannot be read is an `rt::Error` too.
  static Settings load(const std::string& path);
};

}  // namespace quonta
