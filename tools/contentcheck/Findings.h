#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace contentcheck {

/// One line for each fault, beginning with the file that has it.
using Findings = std::vector<std::string>;

/// The characters of a UTF-8 text.
inline std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> split;
  for (const char byte : text) {
    const bool continues = (byte & 0xc0) == 0x80 && !split.empty();
    continues ? split.back().push_back(byte) : split.push_back({byte});
  }
  return split;
}

}  // namespace contentcheck
