#pragma once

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

/// For each ad type that the server names, its priority groups, the highest first.
using AdList = std::map<AdType, std::vector<std::vector<AdEntry>>>;

/// Reads the member `os` of the server's reply. Throws `rt::Error` if the text is not JSON, lacks that member
/// or has another shape; the message never quotes the text, which holds keys.
AdList parseAdList(std::string_view json, const std::string& os);

}  // namespace quonta
