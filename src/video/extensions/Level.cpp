/*
 * Cuts a status event's payload into trimmed items once, at construction, then answers each lookup
 * by scanning them from the back.
 */
#include "video/extensions/Level.h"

namespace quonta {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

}  // namespace

std::vector<std::string> Level::splitEventMessage(std::string_view text) {
  std::vector<std::string> items;
  for (auto comma = text.find(','); comma != text.npos; comma = text.find(',')) {
    const std::string_view item = text.substr(0, comma);
    items.emplace_back(item.substr(0, item.find_last_not_of(WHITE_SPACE) + 1));
    // With only white space after the comma the search gives npos; the minimum caps it, so "a, "
    // ends in an empty item.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(WHITE_SPACE, comma + 1)));
  }
  items.emplace_back(text);
  return items;
}

std::string Level::operator[](std::string_view key) const {
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (const auto at = item->find(key); at != item->npos) return std::string(*item).erase(at, key.size());
  }
  return {};
}

}  // namespace quonta
