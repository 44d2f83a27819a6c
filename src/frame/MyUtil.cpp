#include "frame/MyUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "frame/Main.h"
#include "runtime/Runtime.h"

namespace quonta::MyUtil {
namespace {

/// Removes the next line and its line break from the text, and returns the line.
std::string_view takeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

std::vector<std::string> splitRow(std::string_view line, std::string_view separator, int firstCell) {
  std::vector<std::string> cells(firstCell);
  while (!line.empty() && !line.starts_with(separator)) {
    const std::string& cell = cells.emplace_back(line.substr(0, line.find(separator)));
    line.remove_prefix(std::min(line.size(), cell.size() + separator.size()));
  }
  return cells;
}

}  // namespace

int xGetRandom(int min, int max) {
  return min + static_cast<int>(rt::runtime().random() * (static_cast<double>(max) - min + 1));
}

std::string trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \n\r";
  const auto first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(BLANKS) + 1 - first));
}

TextTable textFieldToArrayArray(std::string_view text, std::string_view separator, int firstRow,
                                int firstCell) {
  TextTable rows(firstRow);
  const std::string trimmed = trim(text);
  std::string_view rest = trimmed;
  for (auto line = takeLine(rest); !line.empty(); line = takeLine(rest)) {
    rows.push_back(splitRow(trim(line), separator, firstCell));
  }
  return rows;
}

std::string numberText(double number) {
  std::array<char, 400> buffer;  // The longest double has about 330 characters in this form.
  const auto result = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed);
  return {buffer.begin(), result.ptr};
}

std::string numberFormat(double number) {
  std::string text = numberText(number);
  const std::size_t firstDigit = std::signbit(number) ? 1 : 0;
  for (auto end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3) {
    text.insert(end - 3, ",");
  }
  return text;
}

void meidoChange(rt::DisplayObject& clip, double lightness) {
  const double multiplier = 1 - std::abs(lightness);
  const double offset = 255 * std::max(lightness, 0.0);
  clip.colorTransform = {multiplier, multiplier, multiplier, offset, offset, offset};
}

rt::Point getGlobalPoint(const rt::DisplayObject& object) { return object.localToGlobal(); }

void webOpen(const std::string& address) { rt::runtime().platform.openUrl(address); }

void serverOpen(const std::string& path) {
  const std::string& domain = Main::getInstance().domain;
  if (!domain.empty()) webOpen("http://" + domain + path);
}

void _review() { serverOpen("/api_v1/review.php?app_id=" + std::to_string(Main::appID)); }

void _line_friend() { serverOpen("/qz-friend?" + std::to_string(Main::appID) + "-banner"); }

}  // namespace quonta::MyUtil
