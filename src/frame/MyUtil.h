#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

/// Small helpers for numbers, texts, colours and addresses.
namespace quonta::MyUtil {

using TextTable = std::vector<std::vector<std::string>>;

/// A random integer, both ends included.
int xGetRandom(int min, int max);

/// Without leading and trailing blanks and line breaks. Tabs and full-width blanks stay.
std::string trim(std::string_view text);
/// Splits a text into rows at its line breaks (LF, CR or both), up to the first empty line, and each trimmed
/// row into cells, up to the first empty cell. Rows and cells below `firstRow` and `firstCell` are empty.
TextTable textFieldToArrayArray(std::string_view text, std::string_view separator, int firstRow = 1,
                                int firstCell = 1);
/// The number's shortest decimal text, without an exponent.
std::string numberText(double number);
/// The same, grouped by thousands: "-1,234".
std::string numberFormat(double number);

/// Replaces the colour transform: -1 is black, 0 the object's own colours and 1 white.
void meidoChange(rt::DisplayObject& clip, double lightness);
/// The object's origin on the stage.
rt::Point getGlobalPoint(const rt::DisplayObject& object);

/// Opens an address outside the app. Failures are silent.
void webOpen(const std::string& address);
/// Opens a page of the app server, such as "/qz-friend"; nothing if no server is set.
void serverOpen(const std::string& path);
/// The store-review page and the LINE-friend page.
void _review();
void _line_friend();

}  // namespace quonta::MyUtil
