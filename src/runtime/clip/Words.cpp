/*
 * Splits text into words and reads numbers off its front, for the parsers of geometry and
 * timelines. The words are views of the given text, so that text must outlive them.
 */
#include "runtime/clip/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "runtime/Error.h"

namespace rt {

std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (auto begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, begin);
    // For the last word `end` is `npos`: `substr` cuts the length to what is left, and the next
    // search finds nothing.
    words.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return words;
}

bool skipSeparators(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
  return !text.empty();
}

double takeNumber(std::string_view& text) {
  // `from_chars` accepts a minus but no plus.
  if (skipSeparators(text) && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan", which are refused here. It stops where the number
  // ends, so "10-5" yields 10 and leaves "-5".
  if (error != std::errc() || !std::isfinite(value)) {
    throw Error("a number is expected at \"" + std::string(text.substr(0, 20)) + "\"");
  }
  text.remove_prefix(end - text.data());
  return value;
}

double toNumber(std::string_view text) {
  std::string_view rest = text;
  const double value = takeNumber(rest);
  // Trailing blanks and commas pass; "10px" does not.
  if (skipSeparators(rest)) throw Error("\"" + std::string(text) + "\" is no plain number");
  return value;
}

std::vector<double> toNumbers(std::string_view text) {
  std::vector<double> values;
  while (skipSeparators(text)) values.push_back(takeNumber(text));
  return values;
}

}  // namespace rt
