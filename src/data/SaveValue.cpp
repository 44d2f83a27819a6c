/*
 * Turns saved values into numbers and reaches into lists. Both integer readers go through
 * `toNumber` and then `truncate`, so NaN is the one sign for "no number" and becomes 0 only in the
 * last step. Reading an element leaves the value as it is, whereas `slot` may reshape it.
 */
#include "data/SaveValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace quonta {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view BLANKS = " \t\r\n";

// Blanks around the number are skipped, but the rest must be used up: " 12 " gives 12, "12px"
// gives NaN. A leading plus sign and a number too large for a double give NaN too.
double parseNumber(std::string_view text) {
  const auto first = text.find_first_not_of(BLANKS);
  if (first == text.npos) return 0;
  const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
  double number = 0;
  const auto parsed = std::from_chars(text.data() + first, end, number);
  return parsed.ec == std::errc{} && parsed.ptr == end ? number : NOT_A_NUMBER;
}

template <class Integer>
Integer truncate(double number) {
  // For `int` the bound is 2^31, and the cast is undefined beyond the type's range. NaN fails the
  // comparison and so yields 0; -2147483648 would fit but also gives 0.
  const bool fits = std::abs(number) < std::ldexp(1.0, std::numeric_limits<Integer>::digits);
  return fits ? static_cast<Integer>(number) : 0;
}

}  // namespace

// The vector code counts too: an array and a typed vector with equal elements differ.
bool SaveValue::List::operator==(const List&) const = default;

double SaveValue::toNumber() const {
  if (const auto* number = as<double>()) return *number;
  if (const auto* flag = as<bool>()) return *flag ? 1 : 0;
  if (const auto* text = as<std::string>()) return parseNumber(*text);
  return NOT_A_NUMBER;
}

int SaveValue::toInt() const { return truncate<int>(toNumber()); }

std::int64_t SaveValue::toInt64() const { return truncate<std::int64_t>(toNumber()); }

const SaveValue& SaveValue::at(std::size_t index) const {
  static const SaveValue absent;
  const auto* list = as<List>();
  return list && index < list->elements.size() ? list->elements[index] : absent;
}

// A scalar is discarded, not kept as element 0. Index 2 on a list of one makes it three long, with
// element 1 absent. Growing may move the elements, so references from earlier calls must not be
// kept.
SaveValue& SaveValue::slot(std::size_t index) {
  if (!as<List>()) value_ = List{};
  auto& elements = as<List>()->elements;
  if (index >= elements.size()) elements.resize(index + 1);
  return elements[index];
}

}  // namespace quonta
