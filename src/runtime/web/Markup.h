#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Any bytes as well-formed HTML of plain tags, nested only so deep. The parser and the layout recurse, and
/// repair bad nesting at great cost, so they see nothing else. Scripts and comments go; of other unknown tags
/// the content stays. Nothing if there are more tags than an ad could need.
std::optional<std::string> tidyMarkup(std::string_view html);

/// CSS without its comments, and with its variables disarmed: one that names itself would expand for ever.
std::string tidyStyle(std::string_view css);

}  // namespace rt
