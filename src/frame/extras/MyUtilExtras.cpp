/*
 * Splits and formats texts and numbers, copies pictures, and hands messages to share pages, other
 * apps and the clipboard. The picture tools build on the drawing functions of Tutility. The share
 * functions percent-encode a message before it joins a query string, while the text field receives
 * it unencoded.
 */
#include "frame/extras/MyUtilExtras.h"

#include <algorithm>
#include <cmath>

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/extras/TutilityExtras.h"
#include "runtime/Runtime.h"
#include "social/MyShare.h"

namespace quonta::MyUtil {
namespace {

constexpr std::array<std::string_view, 5> JAPANESE_UNITS{"万", "億", "兆", "京", "垓"};

// Encodes byte by byte, so one UTF-8 character can give several escapes: "あ" becomes "%E3%81%82".
// The bytes are read as unsigned because a negative value would index outside HEX.
std::string percentEncoded(std::string_view text) {
  constexpr std::string_view HEX = "0123456789ABCDEF";
  constexpr std::string_view UNRESERVED =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";
  std::string encoded;
  for (const unsigned char byte : text) {
    if (UNRESERVED.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      encoded += {'%', HEX[byte >> 4], HEX[byte & 0xf]};
    }
  }
  return encoded;
}

}  // namespace

// The list starts with `first` empty strings as fillers. "a,b,,c" split at "," gives "", "a", "b"
// with a `first` of 1, and "a", "b", "", "c" with 0. An empty separator leaves the text in one
// piece.
std::vector<std::string> textFieldToArray(std::string_view text, std::string_view separator, int first) {
  const std::string whole = trim(text);
  std::vector<std::string> pieces(first);
  for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + separator.size()) {
    end = separator.empty() ? std::string::npos : whole.find(separator, start);
    std::string piece = whole.substr(start, end - start);
    if (first > 0 && piece.empty()) break;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

bool checkJP() { return rt::runtime().device.language == "ja"; }

// Puts `digits` zeros in front, then cuts so that exactly that many digits stay before the point.
// With 3 digits, 7.5 goes through "0007.5" to "007.5", and 1234 becomes "234". The fraction is
// kept, and a minus sign is not counted.
std::string formatZero(double number, int digits) {
  const std::string padded = std::string(digits, '0') + numberText(std::abs(number));
  return (number < 0 ? "-" : "") + padded.substr(std::min(padded.find('.'), padded.size()) - digits);
}

std::string numberFormatJP(double number) {
  // Sixteen nines have no double of their own, and arrive as the next power of ten.
  std::string digits = std::abs(number) == 1e16 ? std::string(16, '9') : numberText(std::abs(number));
  auto end = std::min(digits.find('.'), digits.size());
  // Units go in from right to left, so `end` stays valid: 123456789 becomes "12345万6789", then
  // "1億2345万6789". Digits beyond the last unit stay together in front.
  for (const std::string_view unit : JAPANESE_UNITS) {
    if (end <= 4) break;
    digits.insert(end -= 4, unit);
  }
  return (number < 0 ? "-" : "") + digits;
}

std::string Han2Zen(std::string_view text) {
  std::string wide;
  for (const char c : text) {
    // The full-width digits differ only in the last byte of their UTF-8.
    std::string digit = "０";
    digit.back() += c - '0';
    wide += c >= '0' && c <= '9' ? digit : std::string(1, c);
  }
  return wide;
}

// 3725 seconds give "01", "02" and "05"; negative times count as zero.
std::array<std::string, 3> secToArray(int seconds) {
  const auto padded = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  seconds = std::max(seconds, 0);
  return {padded(seconds / 3600), padded(seconds / 60 % 60), padded(seconds % 60)};
}

std::shared_ptr<rt::BitmapData> createReSizeBitmapData(const rt::BitmapData& bitmap, double scale) {
  return Tutility::bitmapDataResize(bitmap, scale, false);
}

std::shared_ptr<rt::BitmapData> clipToBitmapData(const rt::DisplayObject& clip, const rt::Rect& area,
                                                 double scale, rt::Rgb ground) {
  // The snapshot is transparent where nothing is drawn, so the ground must be filled before the
  // snapshot is laid over it. Taking the size from the snapshot keeps both equal after rounding.
  const auto snapshot = Tutility::mcToBitmapData(clip, area, scale);
  auto opaque = std::make_shared<rt::BitmapData>(snapshot->width(), snapshot->height());
  opaque->fillRect(opaque->rect(), ground);
  opaque->draw(*snapshot);
  return opaque;
}

void _line(const std::string& text) {
  const Main& main = Main::getInstance();
  serverOpen("/api_v1/line_ver2.php?in_msg=" +
             percentEncoded(main.appName + "\n" + text + "\n" + shareLinkLine(main)));
}

void _fb(const std::string& text) {
  serverOpen("/api_v1/fb.php?app_id=" + std::to_string(Main::appID) +
             "&fb_ins=1&in_msg=" + percentEncoded(text));
}

void _line_kidou() { webOpen("line://nv/chat"); }

void _tw_kidou() { webOpen("twitter://post?message="); }

void _fb_kidou() { webOpen("fb-messenger://"); }

void _insta_kidou() { webOpen("instagram://app"); }

// An empty text drops its whole line, so no blank row is left between name and link.
void setShare(rt::TextField& field, const std::string& text) {
  const Main& main = Main::getInstance();
  field.setText(main.appName + "\n" + (text.empty() ? "" : text + "\n") + shareLinkLine(main) + "\n");
}

void copyShare(const rt::TextField& field) { rt::runtime().platform.setClipboard(field.text()); }

}  // namespace quonta::MyUtil
