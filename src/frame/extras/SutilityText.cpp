/*
 * Turns numbers, dates and texts into display strings, and compares strings for sorting. The money
 * functions share abbreviate(), which splits an amount into a number text and a unit index that
 * they then join as markup or plain text. The date texts are built from getDayData(). Shortening
 * counts UTF-8 characters by their first bytes, so valid text is not cut inside a character.
 */
#include "frame/extras/SutilityText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "frame/MyUtil.h"
#include "frame/extras/MyUtilExtras.h"
#include "frame/extras/UtilityExtras.h"
#include "runtime/Runtime.h"

namespace quonta::Sutility {
namespace {

constexpr std::array WEEKDAYS{"日", "月", "火", "水", "木", "金", "土"};
// This is 999.999 at unit 25, "Z", since 1000 to the power of 25 is 1e75. Larger amounts show the
// same text.
constexpr double LARGEST_AMOUNT = 9.99999e77;
constexpr int LAST_SINGLE_LETTER = 25;
/// A hair above a third, so that an exact power of 1000 reaches its own unit.
constexpr double ONE_THIRD = 0.33333333333334;

// Unit 0 is "A", 25 is "Z" and 26 is "AA", the same letter doubled.
struct Amount {
  std::string number;
  int unit = 0;

  /// "A" to "Z", then "AA" to "ZZ".
  std::string unitName() const { return std::string(1 + unit / 26, static_cast<char>('A' + unit % 26)); }
  std::string markup() const { return number + " <font color=\"#E27C4E\">" + unitName() + "</font>"; }
};

Amount abbreviate(double amount, bool roundNines) {
  if (amount >= LARGEST_AMOUNT) return {"999.999", LAST_SINGLE_LETTER};
  // Written as a negation so that NaN takes this branch too, as do zero and negative amounts.
  // Decimals are cut, not rounded: 12.34567 gives "12.345".
  if (!(amount >= 1000)) {
    const std::string text = MyUtil::numberText(amount);
    return {text.substr(0, std::min(text.find('.'), text.size()) + 4), 0};
  }
  // 1234567 gives unit 2 and 1234 thousandths, shown as "1.234" with "C".
  int unit = static_cast<int>(std::log10(amount) * ONE_THIRD);
  int thousandths = static_cast<int>(amount / std::pow(1000, unit) * 1000);
  // A fraction of .999 goes up in both modes, except at unit 25 and above with `roundNines`. Other
  // endings in 99 go up only with `roundNines`: 1299 then shows 1.300 instead of 1.299.
  const bool roundsUp = thousandths % 1000 == 999 ? !roundNines || unit < LAST_SINGLE_LETTER
                                                  : roundNines && thousandths % 100 == 99;
  if (roundsUp) ++thousandths;
  // Rounding can reach 1000 of a unit, which must become 1 of the next: 999999.9 gives 1.000 with
  // "C", not 1000.000 with "B".
  if (thousandths >= 1000 * 1000) {
    thousandths = 1000;
    ++unit;
  }
  return {std::to_string(thousandths / 1000) + "." + MyUtil::formatZero(thousandths % 1000, 3), unit};
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool startsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// Stops at the first byte of the character after the wanted ones: 2 characters of "日本語" end at
// byte 6. The result is a view into `text`, valid only as long as that is.
std::string_view firstCharacters(std::string_view text, int count) {
  const auto end =
      std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

}  // namespace

// Negative `digits` round before the point: 1234 with -2 gives 1200.
double ketaMarume(double number, int digits) {
  const double factor = std::pow(10, digits);
  return std::round(number * factor) / factor;
}

double ketaMarume_str(const std::string& text, int digits) {
  return ketaMarume(std::atof(text.c_str()), digits);
}

int getKeta(double number) { return Utility::getDigit(number); }

// Whole hours are dropped: 3725 seconds give "02:05".
std::string secHenkan(int seconds) {
  const auto parts = MyUtil::secToArray(seconds);
  return parts[1] + ":" + parts[2];
}

std::string getMoneyString(double amount) { return abbreviate(amount, false).markup(); }

std::string getMoneyStringMarume(double amount) { return abbreviate(amount, true).markup(); }

std::string getMoneyStringText(double amount) {
  Amount parts = abbreviate(amount, false);
  if (parts.number.ends_with(".000")) parts.number.resize(parts.number.size() - 4);
  return parts.number + parts.unitName();
}

DayData getDayData(bool heisei) {
  const std::int64_t now = rt::runtime().loop.unixMilliseconds();
  const std::time_t seconds = now / 1000;
  // std::localtime() returns shared storage that a later call may overwrite, so the result is
  // copied at once.
  const std::tm local = *std::localtime(&seconds);
  const int year = 1900 + local.tm_year;
  // 2019 gives 19 + 12 = 31.
  return {.year = heisei ? year % 1000 + 12 : year,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .weekday = WEEKDAYS[local.tm_wday],
          .hours = local.tm_hour,
          .minutes = local.tm_min,
          .seconds = local.tm_sec,
          .milliseconds = static_cast<int>(now % 1000)};
}

std::array<std::string, 8> getDayDataTXT(bool heisei) {
  const DayData now = getDayData(heisei);
  const auto text = [](int value, const char* unit) { return std::to_string(value) + unit; };
  const std::string year = (heisei ? "平成" : "西暦") + text(now.year, "年");
  return {year,
          text(now.month, "月"),
          text(now.day, "日"),
          now.weekday + "曜日",
          text(now.hours, "時"),
          text(now.minutes, "分"),
          text(now.seconds, "秒"),
          text(now.milliseconds, "ミリ秒")};
}

std::string changeMoziSize(std::string text, int flag) {
  for (char& c : text) {
    // Bytes from 0x80 up belong to multi-byte characters and must stay unchanged.
    if (const auto byte = static_cast<unsigned char>(c); byte < 0x80) {
      c = static_cast<char>(flag == 1 ? std::tolower(byte) : std::toupper(byte));
    }
  }
  return text;
}

std::string kaigyo_henkan(std::string_view text) {
  std::string result(text);
  for (const std::string_view mark : {"@", "＠"}) {
    for (auto at = result.find(mark); at != std::string::npos; at = result.find(mark, at)) {
      result.replace(at, mark.size(), "\r");
    }
  }
  return result;
}

void trimmingText(rt::TextField& field) {
  rt::TextFormat format = field.format();
  // Wrapping must be off before measuring, so that the width is that of the unwrapped text. It
  // stays off afterwards.
  format.wordWrap = false;
  field.setFormat(format);
  const std::string whole = field.text();
  auto kept = static_cast<int>(std::ranges::count_if(whole, startsCharacter));
  // Each round cuts the original text again, so the dots do not pile up. In a field too narrow for
  // any character, the loop ends with "..." alone.
  while (kept > 0 && field.textWidth() > field.box().width) {
    field.setText(std::string(firstCharacters(whole, --kept)) + "...");
  }
}

std::string trimingText_mozisu(std::string_view text, int max) {
  const std::string kept(firstCharacters(text, max));
  return kept.size() < text.size() ? kept + "…" : kept;
}

int VectorSortString(std::string_view a, std::string_view b) {
  // UTF-8 sorts like UTF-16, except that U+E000 to U+FFFF come after the surrogate pairs there.
  const auto rank = [](unsigned char byte) { return byte == 0xee || byte == 0xef ? byte + 0x10 : byte; };
  const auto [inA, inB] = std::ranges::mismatch(a, b);
  // When one text begins with the other, the shorter comes first.
  if (inA == a.end() || inB == b.end()) return static_cast<int>(a.size()) - static_cast<int>(b.size());
  return rank(*inA) - rank(*inB);
}

// "item2" and "item10" share the stem "item", so 2 against 10 gives -1. Different stems, or a text
// without a closing number, fall back to std::strcoll(), whose order depends on the locale.
int VectorSortSerialNumberString(const std::string& a, const std::string& b) {
  const auto stem = [](const std::string& text) {
    return text.substr(0, text.find_last_not_of("0123456789") + 1);
  };
  const std::size_t start = stem(a).size();
  if (stem(a) != stem(b) || start == a.size() || start == b.size()) return std::strcoll(a.c_str(), b.c_str());
  const double difference = std::atof(&a[start]) - std::atof(&b[start]);
  return (difference > 0) - (difference < 0);
}

std::vector<std::string> getUniqueArray(const std::vector<std::string>& list) {
  std::vector<std::string> unique;
  for (const std::string& text : list) {
    if (std::ranges::count(unique, text) == 0) unique.push_back(text);
  }
  return unique;
}

}  // namespace quonta::Sutility
