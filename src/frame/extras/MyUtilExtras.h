#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/TextField.h"

/// General tools for texts, pictures and sharing that this game does not call.
namespace quonta::MyUtil {

/// The trimmed text, split. With a `first` above 0 the pieces begin at that index and end at an empty one.
std::vector<std::string> textFieldToArray(std::string_view text, std::string_view separator, int first = 1);
bool checkJP();
/// The integer part padded with zeros, or cut from the left, to exactly so many digits.
std::string formatZero(double number, int digits);
/// "1億2345万6789"
std::string numberFormatJP(double number);
/// With full-width digits.
std::string Han2Zen(std::string_view text);
/// Hours, minutes and seconds, of two digits at least.
std::array<std::string, 3> secToArray(int seconds);

/// A scaled copy, without smoothing.
std::shared_ptr<rt::BitmapData> createReSizeBitmapData(const rt::BitmapData& bitmap, double scale);
/// A scaled snapshot of an area of the clip, on an opaque ground.
std::shared_ptr<rt::BitmapData> clipToBitmapData(const rt::DisplayObject& clip, const rt::Rect& area,
                                                 double scale = 1, rt::Rgb ground = 0x000000);

/// Open the app server's share pages with a message.
void _line(const std::string& text);
void _fb(const std::string& text);
/// Open other apps.
void _line_kidou();
void _tw_kidou();
void _fb_kidou();
void _insta_kidou();
/// Writes the share message into a field, and copies a field's text to the clipboard.
void setShare(rt::TextField& field, const std::string& text);
void copyShare(const rt::TextField& field);

}  // namespace quonta::MyUtil
