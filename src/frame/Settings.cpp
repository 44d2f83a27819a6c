#include "frame/Settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "runtime/Error.h"
#include "runtime/Files.h"

namespace quonta {
namespace {

using Json = nlohmann::json;

struct HostField {
  std::string_view key;
  std::string Settings::*member;
};

constexpr std::array HOST_FIELDS{
    HostField{"domain", &Settings::domain},
    HostField{"push_domain", &Settings::push_domain},
    HostField{"stats_domain", &Settings::stats_domain},
    HostField{"privacy_domain", &Settings::privacy_domain},
};
constexpr std::string_view HOST_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:[]";

/// In quotes and escaped, so that a message stays on one line.
std::string inQuotes(const std::string& key) { return Json(key).dump(); }

std::string readText(const std::string& key, const Json& value) {
  if (!value.is_string()) throw rt::Error(inQuotes(key) + " must be a string");
  return value.get<std::string>();
}

std::string readHost(const std::string& key, const Json& value) {
  std::string host = readText(key, value);
  if (host.find_first_not_of(HOST_CHARACTERS) != std::string::npos) {
    throw rt::Error(inQuotes(key) + " must be a host, such as \"example.com\" or \"localhost:8080\"");
  }
  return host;
}

void readField(Settings& settings, const std::string& key, const Json& value) {
  if (const auto host = std::ranges::find(HOST_FIELDS, key, &HostField::key); host != HOST_FIELDS.end()) {
    settings.*host->member = readHost(key, value);
  } else if (key == "link_host") {
    settings.link_host = readText(key, value);
  } else if (key == "network_keys") {
    if (!value.is_object()) throw rt::Error("\"network_keys\" must be an object");
    for (const auto& [name, text] : value.items()) settings.network_keys[name] = readText(name, text);
  } else {
    throw rt::Error("unknown key " + inQuotes(key));
  }
}

}  // namespace

std::string Settings::networkKey(std::string_view name) const {
  const auto found = network_keys.find(name);
  return found == network_keys.end() ? std::string() : found->second;
}

Settings Settings::parse(std::string_view json, const std::string& source) {
  try {
    const Json root = Json::parse(json);
    if (!root.is_object()) throw rt::Error("the settings must be a JSON object");
    Settings settings;
    for (const auto& [key, value] : root.items()) readField(settings, key, value);
    return settings;
  } catch (const Json::exception& error) {
    // The parser's message begins with an error code in brackets, which tells a person nothing.
    const std::string message = error.what();
    throw rt::Error(source + ": not valid JSON: " + message.substr(message.find(' ') + 1));
  } catch (const rt::Error& error) {
    throw rt::Error(source + ": " + error.what());
  }
}

Settings Settings::load(const std::string& path) {
  const auto json = rt::readFile(path);
  if (!json) throw rt::Error(path + ": the config file cannot be read");
  return parse(*json, path);
}

}  // namespace quonta
