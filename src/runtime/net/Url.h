#pragma once

#include <string>
#include <string_view>

namespace rt {

/// Every byte but letters, digits and "-._~" as %XX: safe as one value in an address.
std::string percentEncode(std::string_view text);
/// The reverse, with "+" read as a blank. A "%" without two hexadecimal digits stays as it is.
std::string percentDecode(std::string_view text);

/// Whether the address is http or https, names a host, and holds no blank or control character.
bool isWebUrl(std::string_view url);
/// A link of the page at `base` as a whole address. One with a scheme of its own is left as it is; one that
/// makes no sense gives the empty text.
std::string resolveUrl(const std::string& base, std::string_view link);

}  // namespace rt
