/*
 * Converts save values to a type code with a text, and back. A scalar has the code "P"; a list has
 * a code for its element type and depth, and its elements are ended by newlines, with tabs ending
 * the cells of inner lists. Nothing is escaped, so an element containing a separator is refused.
 * `fillHoles` prepares a value for `encode`, and `isUnchanged` allows for scalars that come back
 * from `decode` as text.
 */
#include "data/SaveCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "runtime/Error.h"

namespace quonta {
namespace {

using List = SaveValue::List;

constexpr char ELEMENT_END = '\n';
constexpr char INNER_ELEMENT_END = '\t';

enum class Element { ANY, INTEGER, UNSIGNED, REAL, TEXT, FLAG };

struct ListCode {
  std::string_view flat;
  std::string_view nested;
  Element element;
};

constexpr std::array<ListCode, 6> LIST_CODES{{
    {"A", "AA", Element::ANY},
    {"VI", "VVI", Element::INTEGER},
    {"VUI", "VVUI", Element::UNSIGNED},
    {"VN", "VVN", Element::REAL},
    {"VS", "VVS", Element::TEXT},
    {"VB", "VVB", Element::FLAG},
}};

const ListCode* findCode(std::string_view type) {
  const auto found = std::ranges::find_if(
      LIST_CODES, [&](const ListCode& code) { return code.flat == type || code.nested == type; });
  return found == LIST_CODES.end() ? nullptr : &*found;
}

// A list without a type code matches no entry and counts as not numeric, even if it happens to
// hold numbers.
bool holdsNumbers(const List& list) {
  const ListCode* code = findCode(list.vectorCode);
  return code && (code->element == Element::INTEGER || code->element == Element::UNSIGNED ||
                  code->element == Element::REAL);
}

// Besides absent values and NaN, the text "undefined" counts as a hole.
bool isHole(const SaveValue& element) {
  const auto* number = element.as<double>();
  return element.as<SaveValue::Absent>() || (number && std::isnan(*number)) || element == "undefined";
}

std::string textOf(const SaveValue& scalar) {
  // `encodeList` unpacks one inner level itself, so a list that arrives here is a third level, for
  // which the format has no separator.
  if (scalar.as<List>()) throw rt::Error("a saved list is nested more than two levels deep");
  if (const auto* text = scalar.as<std::string>()) return *text;
  if (const auto* flag = scalar.as<bool>()) return *flag ? "true" : "false";
  if (const auto* number = scalar.as<double>()) {
    std::array<char, 400> digits;  // enough for any double without an exponent
    return {
        digits.data(),
        std::to_chars(digits.data(), digits.data() + digits.size(), *number, std::chars_format::fixed).ptr};
  }
  return "null";
}

std::string elementText(const SaveValue& element, bool nested) {
  std::string text = textOf(element);
  // Such an element would come back as two, so it is refused before anything is written. A tab
  // matters only in nested lists; a flat one may contain it.
  if (text.find_first_of(nested ? "\n\t" : "\n") != text.npos) {
    throw rt::Error("an element of a saved list holds a separator");
  }
  return text;
}

StoredValue encodeList(const List& list) {
  const bool nested = std::ranges::any_of(list.elements, [](const SaveValue& e) { return e.as<List>(); });
  std::string text;
  for (const SaveValue& element : list.elements) {
    if (const auto* inner = element.as<List>()) {
      // The list [[1, 2], [3]] becomes 1, tab, 2, tab, newline, 3, tab, newline, with the code
      // "AA".
      for (const SaveValue& cell : inner->elements) text += elementText(cell, nested) + INNER_ELEMENT_END;
    } else {
      text += elementText(element, nested);
    }
    // The newline ends an element and does not merely separate two. That keeps an empty list,
    // stored as an empty text, distinct from a list with one empty text, stored as a single
    // newline.
    text += ELEMENT_END;
  }
  // A typed list keeps its own code, so its type survives even when it is empty and the elements
  // reveal nothing.
  if (!list.vectorCode.empty()) return {list.vectorCode, text};
  return {nested ? "AA" : "A", text};
}

/// The pieces that `terminator` ends; what follows the last one is dropped.
std::vector<std::string_view> pieces(std::string_view text, char terminator) {
  // The pieces are views into `text`, which must outlive them.
  std::vector<std::string_view> result;
  for (auto end = text.find(terminator); end != text.npos; end = text.find(terminator)) {
    auto piece = text.substr(0, end);
    if (terminator == ELEMENT_END && piece.ends_with('\r')) piece.remove_suffix(1);
    result.push_back(piece);
    text.remove_prefix(end + 1);
  }
  return result;
}

SaveValue decodeScalar(std::string_view piece, Element element) {
  // An untyped number stays text: a saved 12 comes back as "12", and reading it as a number is
  // left to the caller.
  const SaveValue text = std::string(piece);
  const bool isNull = piece == "null" || piece == "undefined";
  switch (element) {
    case Element::ANY: return piece == "true" || piece == "false" ? SaveValue(piece == "true") : text;
    case Element::INTEGER: return text.toInt();
    // The value wraps into 32 bits, so "-1" is read as 4294967295.
    case Element::UNSIGNED: return std::int64_t{static_cast<std::uint32_t>(text.toInt64())};
    case Element::REAL: return text.toNumber();
    case Element::TEXT: return isNull ? SaveValue(nullptr) : text;
    case Element::FLAG: return isNull ? SaveValue(nullptr) : SaveValue(!piece.empty() && piece != "false");
  }
  return {};
}

List emptyList(Element element, std::string_view type) {
  // Untyped lists get no code, so the next `encode` chooses between "A" and "AA" by what the list
  // holds then.
  return {.vectorCode = element == Element::ANY ? "" : std::string(type)};
}

List decodeFlat(std::string_view text, char terminator, const ListCode& code) {
  List list = emptyList(code.element, code.flat);
  for (const auto piece : pieces(text, terminator))
    list.elements.push_back(decodeScalar(piece, code.element));
  return list;
}

List decodeNested(std::string_view text, const ListCode& code) {
  List list = emptyList(code.element, code.nested);
  for (const auto line : pieces(text, ELEMENT_END)) {
    // The inner lists carry the flat code, such as "VI" inside "VVI", and `fillHoles` relies on it
    // to choose their filler.
    list.elements.emplace_back(decodeFlat(line, INNER_ELEMENT_END, code));
  }
  return list;
}

}  // namespace

void fillHoles(SaveValue& value) {
  auto* list = value.as<List>();
  if (!list) return;
  for (SaveValue& element : list->elements) {
    // A hole becomes 0 in a list typed as numeric and an empty text in any other. Inner lists are
    // then filled by their own code, not by that of the outer list.
    if (isHole(element)) element = holdsNumbers(*list) ? SaveValue(0) : SaveValue("");
    fillHoles(element);
  }
}

StoredValue encode(const SaveValue& value) {
  const auto* list = value.as<List>();
  return list ? encodeList(*list) : StoredValue{"P", textOf(value)};
}

std::optional<SaveValue> decode(const StoredValue& stored) {
  if (stored.type == "P") return decodeScalar(stored.text, Element::ANY);
  const ListCode* code = findCode(stored.type);
  // An unknown code is no error; the caller gets nothing and decides what to do with the row.
  if (!code) return std::nullopt;
  return stored.type == code->nested ? decodeNested(stored.text, *code)
                                     : decodeFlat(stored.text, ELEMENT_END, *code);
}

bool isUnchanged(const SaveValue& before, const SaveValue& now) {
  const bool bothTexts = before.as<std::string>() && now.as<std::string>();
  if (bothTexts || before.as<List>() || now.as<List>()) return before == now;
  // A loaded "1" and an assigned 1 are equal as numbers, so the key is not written again. Two
  // texts are compared exactly above, where "1" and "1.0" differ. NaN equals nothing, so it counts
  // as a change.
  return before.toNumber() == now.toNumber();
}

}  // namespace quonta
