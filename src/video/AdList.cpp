/*
 * Turns JSON text into ad groups by walking from the operating system's member to each ad type,
 * its groups and their entries. A wrong structure throws `rt::Error`, while a missing field only
 * becomes an empty text.
 */
#include "video/AdList.h"

#include <nlohmann/json.hpp>

#include "frame/MyUtil.h"
#include "runtime/Error.h"

namespace quonta {
namespace {

using Json = nlohmann::json;

std::string textOf(const Json& entry, const char* field) {
  const auto value = entry.find(field);
  if (value == entry.end()) return {};
  if (value->is_string()) return value->get<std::string>();
  // Written straight from the integer, so a long code given as a number keeps all its digits.
  if (value->is_number_integer()) return value->dump();
  if (value->is_number()) return MyUtil::numberText(value->get<double>());
  return {};
}

AdEntry readEntry(const Json& entry) {
  if (!entry.is_object()) throw rt::Error("an entry is not an object");
  return {textOf(entry, "prefix"), textOf(entry, "title"), textOf(entry, "app_cd"), textOf(entry, "zone_cd")};
}

AdGroups readGroups(const Json& groups) {
  if (!groups.is_array()) throw rt::Error("an ad type is not a list of groups");
  AdGroups result;
  for (const Json& group : groups) {
    if (!group.is_array()) throw rt::Error("a group is not a list of entries");
    auto& entries = result.emplace_back();
    for (const Json& entry : group) entries.push_back(readEntry(entry));
  }
  return result;
}

}  // namespace

void readAdList(std::string_view json, const std::string& os,
                const std::function<void(AdType, const AdGroups&)>& take) {
  // With exceptions off, bad text gives a discarded value, which the next line turns into the
  // error type used here.
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw rt::Error("it is not JSON");
  const auto types = root.find(os);
  if (types == root.end() || !types->is_object()) throw rt::Error("it has no member for " + os);

  for (const AdType type : ALL_AD_TYPES) {
    const auto groups = types->find(nameOf(type));
    // An absent or null type is skipped, but an empty list is passed on as no groups. Types are
    // handed over one by one, so `take` may already have run when a later type throws.
    if (groups != types->end() && !groups->is_null()) take(type, readGroups(*groups));
  }
}

AdList parseAdList(std::string_view json, const std::string& os) {
  AdList list;
  readAdList(json, os, [&list](AdType type, const AdGroups& groups) { list[type] = groups; });
  return list;
}

}  // namespace quonta
