/*
 * Turns raw text or simple markup into clean text plus spans of colour and size. Markup first
 * passes through `plain` and is then read from front to back: tags change the spans or add a line
 * break, known entities become one character, and other bytes are copied.
 */
#include "runtime/display/StyledText.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace rt {

namespace {

constexpr std::array<std::pair<std::string_view, char>, 5> ENTITIES{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}}};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
  return lower;
}

/// The digits of an attribute's value in a lower-case tag, past any quote and "#".
const char* numberIn(const std::string& tag, std::string_view attribute) {
  const auto at = tag.find(std::string(attribute) + "=");
  if (at == std::string::npos) return nullptr;
  // For `font color="#ff0000"` this points at `ff0000`; with nothing after the equals sign it
  // points at the terminating zero.
  return tag.c_str() + std::min(tag.find_first_not_of("\"'#", at + attribute.size() + 1), tag.size());
}

StyledText::Span fontSpan(const std::string& tag, std::size_t begin) {
  StyledText::Span span{begin, std::string::npos};
  if (const char* color = numberIn(tag, "color")) span.color = std::strtoul(color, nullptr, 16);
  if (const char* size = numberIn(tag, "size"); size && std::atoi(size) > 0) span.size = std::atoi(size);
  return span;
}

void applyTag(const std::string& tag, StyledText& styled) {
  if (tag.starts_with("br")) {
    styled.text += '\n';
  } else if (tag.starts_with("font")) {
    styled.spans.push_back(fontSpan(tag, styled.text.size()));
  } else if (tag.starts_with("/font")) {
    // The font opened last is closed first; a closing tag without an open font is ignored.
    const auto open = std::find_if(styled.spans.rbegin(), styled.spans.rend(),
                                   [](const auto& span) { return span.end == std::string::npos; });
    if (open != styled.spans.rend()) open->end = styled.text.size();
  }
}

}  // namespace

StyledText StyledText::plain(std::string_view text) {
  std::string unified;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The return of a pair is skipped and a lone one converted, so "a\r\nb\rc" gives three rows.
    if (text.substr(i, 2) != "\r\n") unified += text[i] == '\r' ? '\n' : text[i];
  }
  char* valid = g_utf8_make_valid(unified.c_str(), static_cast<gssize>(unified.size()));
  StyledText styled{valid};
  g_free(valid);
  return styled;
}

StyledText StyledText::fromMarkup(std::string_view markup) {
  const std::string source = plain(markup).text;
  StyledText styled;
  for (std::string_view rest = source; !rest.empty();) {
    const auto entity =
        std::ranges::find_if(ENTITIES, [rest](const auto& e) { return rest.starts_with(e.first); });
    // Without a closing bracket the `<` is ordinary text, as in "1 < 2".
    const auto tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      applyTag(lowerCase(rest.substr(1, tagEnd - 1)), styled);
      rest.remove_prefix(tagEnd + 1);
    } else if (entity != ENTITIES.end()) {
      styled.text += entity->second;
      rest.remove_prefix(entity->first.size());
    } else {
      styled.text += rest.front();
      rest.remove_prefix(1);
    }
  }
  // A font that was never closed runs to the end of the text: in `ab<font size="30">cd` the span
  // becomes 2 to 4.
  for (Span& span : styled.spans) span.end = std::min(span.end, styled.text.size());
  return styled;
}

}  // namespace rt
