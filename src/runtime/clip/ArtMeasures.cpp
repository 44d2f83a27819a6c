/*
 * Keeps the measures of art under a fingerprint of its markup, and turns such a table into text
 * and back. `format` writes the layout that `parse` reads, so a change to the fields or to a
 * number format has to be made on both sides. `load` passes a file through `parse` and gives an
 * empty table if the file cannot be read. `find` hashes the markup it is given, so it hits only if
 * that markup equals, byte for byte, what the entry was made from.
 */
#include "runtime/clip/ArtMeasures.h"

#include <array>
#include <charconv>

#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace rt {

namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
/// Hash, length, the bounds' x, y, width and height, and the margin.
constexpr std::size_t FIELDS = 7;

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = FNV_OFFSET) {
  // The cast keeps the hash the same on every platform: where `char` is signed, a byte above 127
  // would otherwise be sign-extended and change the upper bits too.
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * FNV_PRIME;
  return hash;
}

// True only if the number takes up the whole field, so "12x" and an empty field both fail.
// `format` is the base for an integer, or the `chars_format` for a double.
template <class Number>
bool read(std::string_view field, Number& number, auto... format) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number, format...);
  return error == std::errc() && end == field.data() + field.size();
}

std::optional<std::pair<ArtMeasures::Key, ArtDef::Measures>> readLine(std::string_view line) {
  std::array<std::string_view, FIELDS> fields;
  std::size_t count = 0;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    // An eighth field is turned away before it could be written past the end of the array.
    if (count == FIELDS) return {};
    fields[count++] = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  }
  ArtMeasures::Key key;
  ArtDef::Measures measures;
  Rect& bounds = measures.bounds;
  constexpr auto HEX = std::chars_format::hex;
  if (count != FIELDS || !read(fields[0], key.hash, 16) || !read(fields[1], key.length, 10) ||
      !read(fields[2], bounds.x, HEX) || !read(fields[3], bounds.y, HEX) ||
      !read(fields[4], bounds.width, HEX) || !read(fields[5], bounds.height, HEX) ||
      !read(fields[6], measures.margin, HEX)) {
    return {};
  }
  return std::pair{key, measures};
}

// With no precision given, `to_chars` writes the shortest digits that read back as the very same
// double.
void write(std::string& text, double value) {
  std::array<char, 32> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::hex).ptr;
  text.append(" ").append(buffer.data(), end);
}

}  // namespace

ArtMeasures::Key ArtMeasures::keyOf(const ArtDef::Markup& markup) {
  const char filter = markup.hasFilter ? 'F' : '-';
  // The filter flag is hashed ahead of the body, so the same body with and without a filter gets
  // two keys. The length counts the body alone.
  return {fnv1a(markup.body, fnv1a({&filter, 1})), markup.body.size()};
}

std::string ArtMeasures::format(const Entries& entries) {
  std::string text = "# hash length x y width height margin, the numbers in hexadecimal\n";
  for (const auto& [key, measures] : entries) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), key.hash, 16).ptr;
    // Pads the hash to 16 digits: 0xab becomes fourteen zeros and "ab".
    text.append(std::string(16 - (end - buffer.data()), '0')).append(buffer.data(), end);
    text.append(" ").append(std::to_string(key.length));
    const Rect& bounds = measures.bounds;
    for (const double value : {bounds.x, bounds.y, bounds.width, bounds.height, measures.margin})
      write(text, value);
    text.append("\n");
  }
  return text;
}

ArtMeasures::Entries ArtMeasures::parse(std::string_view text,
                                        const std::function<void(int line)>& complain) {
  Entries entries;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank lines and remarks are skipped, so the number is the line's place in the
    // file, starting from 1.
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    if (const auto entry = readLine(line)) {
      // `insert` keeps what is there: of two lines with the same key, the first one counts.
      entries.insert(*entry);
    } else {
      complain(number);
    }
  }
  return entries;
}

ArtMeasures ArtMeasures::load(const std::string& path) {
  const auto text = readFile(path);
  if (!text) {
    debugLog("ArtMeasures: " + path + " cannot be read; art is measured when first shown");
    return {};
  }
  std::vector<int> damaged;
  Entries entries = parse(*text, [&](int line) { damaged.push_back(line); });
  if (!damaged.empty()) {
    debugLog("ArtMeasures: " + std::to_string(damaged.size()) + " damaged lines in " + path +
             " are left out, the first line " + std::to_string(damaged.front()));
  }
  return ArtMeasures(std::move(entries));
}

std::optional<ArtDef::Measures> ArtMeasures::find(const ArtDef::Markup& markup) const {
  const auto found = entries_.find(keyOf(markup));
  if (found == entries_.end()) return {};
  return found->second;
}

}  // namespace rt
