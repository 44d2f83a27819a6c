#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"

/// General tools for numbers, dates and texts that this game does not call.
namespace quonta::Sutility {

/// Rounded to so many decimals, halves away from zero.
double ketaMarume(double number, int digits);
double ketaMarume_str(const std::string& text, int digits);
/// The number of digits before the point.
int getKeta(double number);
/// "mm:ss" within the hour.
std::string secHenkan(int seconds);

/// An amount with three decimals and a letter for its power of 1000, "A" below 1000: as markup with the
/// letter in colour; the same with a fraction that ends in 99 rounded up; and as plain text, "1.234B" or
/// "5C".
std::string getMoneyString(double amount);
std::string getMoneyStringMarume(double amount);
std::string getMoneyStringText(double amount);

struct DayData {
  int year, month, day;
  std::string weekday;
  int hours, minutes, seconds, milliseconds;
};
/// The local date and time; `heisei` counts the year in that era.
DayData getDayData(bool heisei = false);
/// The same as Japanese texts with their units.
std::array<std::string, 8> getDayDataTXT(bool heisei = false);

/// Latin letters in lower case if `flag` is 1, otherwise in upper case.
std::string changeMoziSize(std::string text, int flag);
/// Every "@" and "＠" becomes a carriage return.
std::string kaigyo_henkan(std::string_view text);
/// Shortens the field's text to one row that fits, ending in "...".
void trimmingText(rt::TextField& field);
/// At most `max` characters, and "…" if there were more.
std::string trimingText_mozisu(std::string_view text, int max = 13);

/// Comparisons: negative if `a` comes first. The second goes by UTF-16 code units; the third orders texts
/// that differ only in a closing number by that number.
inline double VectorSortNumber(double a, double b) { return a - b; }
int VectorSortString(std::string_view a, std::string_view b);
int VectorSortSerialNumberString(const std::string& a, const std::string& b);
/// Each text once, in the order of first occurrence.
std::vector<std::string> getUniqueArray(const std::vector<std::string>& list);

}  // namespace quonta::Sutility
