#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

/// Plain text, and the stretches of it that differ from the field's own format.
struct StyledText {
  struct Span {
    /// Byte offsets. Of two spans that overlap, the later one wins.
    std::size_t begin = 0, end = 0;
    std::optional<Rgb> color;
    std::optional<double> size;

    friend bool operator==(const Span&, const Span&) = default;
  };

  /// Every kind of line end becomes a line feed, and bytes that are no UTF-8 a replacement character.
  static StyledText plain(std::string_view text);
  static StyledText fromMarkup(std::string_view markup);

  std::string text;
  std::vector<Span> spans;

  friend bool operator==(const StyledText&, const StyledText&) = default;
};

}  // namespace rt
