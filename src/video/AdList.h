#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "video/AdType.h"

namespace quonta {

/// One placement of one network, as the ad list names it. What the list leaves out is empty.
struct AdEntry {
  std::string prefix;
  std::string title;
  std::string appCode;
  std::string zoneCode;
};

/// The priority groups of one ad type, the highest first.
using AdGroups = std::vector<std::vector<AdEntry>>;
/// For each ad type that the server names, its priority groups.
using AdList = std::map<AdType, AdGroups>;

/// Reads the member `os` of the server's reply and hands each ad type that it names to `take`, as soon as
/// that type is read, in the order of `ALL_AD_TYPES`. Throws `rt::Error` if the text is not JSON, lacks that
/// member or has another shape; the types handed over before then stay handed over. The message never quotes
/// the text, which holds keys.
void readAdList(std::string_view json, const std::string& os,
                const std::function<void(AdType, const AdGroups&)>& take);
/// The whole list, or `rt::Error` as above.
AdList parseAdList(std::string_view json, const std::string& os);

}  // namespace quonta
