/*
 * Escapes and unescapes text for addresses, tells web addresses from others, and turns links into
 * whole addresses. Bytes are checked and rewritten by hand; libcurl's URL parser serves only to
 * merge a relative link with its base. Nothing is kept from one call to the next.
 */
#include "runtime/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace rt {

namespace {

bool isBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7f; }

/// In lower case; empty for a relative address.
std::string schemeOf(std::string_view url) {
  // A colon counts only if it comes before any slash, question mark or hash: "mailto:x" has a
  // scheme, "a/b:c" has none.
  const auto end = url.find_first_of(":/?#");
  if (end == std::string_view::npos || url[end] != ':') return {};
  std::string scheme(url.substr(0, end));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

std::string encodeUnless(std::string_view text, bool (*keep)(unsigned char)) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : text) {
    if (keep(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += {'%', DIGITS[c >> 4], DIGITS[c & 15]};
    }
  }
  return encoded;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  return encodeUnless(text, [](unsigned char c) {
    return c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
  });
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must be consumed, so the "%" of "%4g" is copied like any other character. The
    // bound still lets a "%41" at the very end decode to "A".
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

bool isWebUrl(std::string_view url) {
  const std::string scheme = schemeOf(url);
  if ((scheme != "http" && scheme != "https") || std::ranges::any_of(url, isBlankOrControl)) return false;
  // Checked here because libcurl and browsers would take the "a" of "http:///a/b" for the host.
  const std::string_view rest = url.substr(scheme.size() + 1);
  return rest.size() > 2 && rest.starts_with("//") && rest.find_first_of("/\\?#:", 2) != 2;
}

std::string resolveUrl(const std::string& base, std::string_view link) {
  while (!link.empty() && isBlankOrControl(link.front())) link.remove_prefix(1);
  while (!link.empty() && isBlankOrControl(link.back())) link.remove_suffix(1);
  // "%" is kept, so that a link already escaped is not escaped twice: "a b%20c" becomes
  // "a%20b%20c".
  const std::string target =
      encodeUnless(link, [](unsigned char c) { return c < 0x80 && !isBlankOrControl(c); });
  if (!schemeOf(target).empty()) return target;
  // These stay on the page, and only the fragment changes: base "p#x" with link "#y" gives "p#y",
  // with an empty link "p".
  if (target.empty() || target.front() == '#') return base.substr(0, base.find('#')) + target;

  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // The order matters: libcurl resolves the second address against the one the handle already
  // holds.
  if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, target.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
    return {};
  }
  const std::unique_ptr<char, decltype(&curl_free)> resolved(text, curl_free);
  return resolved.get();
}

}  // namespace rt
