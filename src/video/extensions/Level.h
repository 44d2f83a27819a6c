#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quonta {

/// The payload of a status event: items such as "ZoneID:abc", joined by commas. Any text is a level.
class Level {
 public:
  explicit Level(std::string_view text = {}) : items_(splitEventMessage(text)) {}

  /// The last item that contains the key (given with its colon), without the key; empty if none does. Only
  /// white space beside a comma is trimmed, and a value ends at its first comma.
  std::string operator[](std::string_view key) const;

 private:
  static std::vector<std::string> splitEventMessage(std::string_view text);

  std::vector<std::string> items_;
};

}  // namespace quonta
