#pragma once

#include <string_view>
#include <vector>

namespace rt {

/// The non-empty pieces between any of the separators.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators = " \t\r\n,");
/// Takes a number off the front of the text, with the blanks and commas before it. Throws `Error`.
double takeNumber(std::string_view& text);
/// Takes blanks and commas off the front; false if nothing is left.
bool skipSeparators(std::string_view& text);
/// A text that is one number and nothing else. Throws `Error`.
double toNumber(std::string_view text);
std::vector<double> toNumbers(std::string_view text);

}  // namespace rt
