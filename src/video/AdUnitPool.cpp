/*
 * Keeps the ad units of each type in priority groups, applies new ad lists to them and picks the
 * unit to play. The first list and later ones alike pass through `buildGroups`, which takes over
 * units already in `pool_` and creates the others. Within a group the order starts random and
 * changes as played units move to the end, so units of equal priority take turns. Reload passes
 * walk the same order, with `reloadStart_` remembering where a limited pass stopped.
 */
#include "video/AdUnitPool.h"

#include <algorithm>

#include "frame/MyUtil.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

using Group = AdUnitPool::Group;

constexpr int SMALL_GROUP = 5;
constexpr int SMALL_GROUP_MOVES = 10;
// Indexed by the numeric value of `AdUnitStatus`, so the order must follow that enum.
constexpr std::array STATUS_NAMES{"NOT_AVAILABLE", "INITIAL",    "LOADING", "LOAD_FAILED",
                                  "READY",         "NEEDS_LOAD", "ERROR"};

void log(const std::string& text) { rt::debugLog("AdUnitPool: " + text); }

/// All units of the type in priority order.
Group unitsOf(const AdUnitPool::Table& table, AdType type) {
  Group units;
  if (!table.contains(type)) return units;
  for (const Group& group : table.at(type)) units.insert(units.end(), group.begin(), group.end());
  return units;
}

std::shared_ptr<AdUnit> findUnit(const Group& units, const AdEntry& entry) {
  const auto found = std::ranges::find_if(units, [&](const auto& unit) { return unit->isSameAs(entry); });
  return found == units.end() ? nullptr : *found;
}

void moveToEnd(Group& group, Group::iterator unit) { std::rotate(unit, unit + 1, group.end()); }

// A group of 3 gets 10 random moves to the end, a group of 8 gets 8. The group must not be empty,
// or the index would be drawn between 0 and -1.
void shuffle(Group& group) {
  const int size = static_cast<int>(group.size());
  for (int moves = size < SMALL_GROUP ? SMALL_GROUP_MOVES : size; moves > 0; --moves) {
    moveToEnd(group, group.begin() + MyUtil::xGetRandom(0, size - 1));
  }
}

std::string osMember() { return rt::runtime().device.isAndroid() ? "android" : "ios"; }

}  // namespace

AdUnitPool::AdUnitPool(std::string_view json) {
  try {
    readAdList(json, osMember(),
               [this](AdType type, const AdGroups& entries) { pool_[type] = buildGroups(type, entries); });
    hasPool_ = true;
  } catch (const rt::Error& error) {
    log(std::string("the ad list was not read whole: ") + error.what());
  }
}

void AdUnitPool::update(std::string_view json) {
  Table next;
  try {
    const AdList list = parseAdList(json, osMember());
    for (const auto& [type, entries] : list) next[type] = buildGroups(type, entries);
  } catch (const rt::Error& error) {
    return log(std::string("the ad list was not applied: ") + error.what());
  }
  // Compares the old units, still in `pool_`, with the new table, so it must come before the move.
  disposeUnitsMissingFrom(next);
  pool_ = std::move(next);
  // The saved places count positions in the old table and mean nothing in the new one.
  reloadStart_ = {};
  hasPool_ = true;
}

AdUnitPool::Groups AdUnitPool::buildGroups(AdType adType, const AdGroups& entries) const {
  Groups groups;
  // `named` spans all priorities of the type, so a placement listed twice stays only in its first,
  // highest group. With groups [A, B] and [A, C], where B is not available, the result is [A],
  // [C], [B].
  Group named, notAvailable;
  for (const auto& priority : entries) {
    Group group;
    for (const AdEntry& entry : priority) {
      // Two units of one placement would both load it and both answer its events.
      if (findUnit(named, entry)) continue;
      const auto& unit = named.emplace_back(reuseOrCreate(adType, entry));
      (unit->status() == AdUnitStatus::NOT_AVAILABLE ? notAvailable : group).push_back(unit);
    }
    if (!group.empty()) shuffle(groups.emplace_back(std::move(group)));
  }
  if (!notAvailable.empty()) groups.push_back(std::move(notAvailable));
  return groups;
}

std::shared_ptr<AdUnit> AdUnitPool::reuseOrCreate(AdType adType, const AdEntry& entry) const {
  const auto unit = findUnit(unitsOf(pool_, adType), entry);
  if (!unit) return std::make_shared<AdUnit>(adType, entry);
  // `isSameAs` does not compare titles, so a renamed placement keeps its unit and only the title
  // has to be brought up to date.
  unit->title = entry.title;
  return unit;
}

void AdUnitPool::disposeUnitsMissingFrom(const Table& next) {
  for (const AdType type : ALL_AD_TYPES) {
    const Group kept = unitsOf(next, type);
    if (!next.contains(type)) log("the ad list has no " + std::string(nameOf(type)));
    for (const auto& unit : unitsOf(pool_, type)) {
      if (std::ranges::find(kept, unit) == kept.end()) unit->dispose();
    }
  }
}

std::shared_ptr<AdUnit> AdUnitPool::getReadyAdUnit(AdType adType, bool logging) const {
  for (const auto& unit : unitsOf(pool_, adType)) {
    if (unit->isReady()) return unit;
    if (logging) log("not ready: " + unit->describe());
  }
  if (logging) log("no " + std::string(nameOf(adType)) + " is ready");
  return nullptr;
}

void AdUnitPool::rotate(AdType adType, const AdUnit& playedAd) {
  if (!pool_.contains(adType)) return;
  for (Group& group : pool_.at(adType)) {
    const auto found = std::ranges::find_if(group, [&](const auto& unit) { return unit.get() == &playedAd; });
    if (found != group.end()) moveToEnd(group, found);
  }
}

// Units with the status `NOT_AVAILABLE` have no driver, so `reload` answers false and they are
// passed over, whatever the name suggests.
void AdUnitPool::reloadNotAvailableAdUnits(int maxAdReloadUnits) {
  for (const auto& [type, groups] : pool_) reloadType(type, maxAdReloadUnits);
}

// Units that were not due don't count towards the limit. With 7 units all due and a limit of 3,
// the passes load places 0 to 2, then 3 to 5, then 6; the last falls short of the limit, so the
// next starts at 0 again.
void AdUnitPool::reloadType(AdType adType, int limit) {
  const Group units = unitsOf(pool_, adType);
  std::size_t place = reloadStart_[adType];
  int reloaded = 0;
  for (; place < units.size() && reloaded < limit; ++place) {
    if (units[place]->reload()) ++reloaded;
  }
  reloadStart_[adType] = reloaded < limit ? 0 : place;
  log(std::string(nameOf(adType)) + ": reloaded " + std::to_string(reloaded) + "/" + std::to_string(limit));
}

void AdUnitPool::loggingAdPoolSequence() const {
  for (const auto& [type, groups] : pool_) {
    log("==== " + std::string(nameOf(type)));
    for (const Group& group : groups) {
      for (const auto& unit : group) {
        log(STATUS_NAMES.at(static_cast<std::size_t>(unit->status())) + (" " + unit->describe()));
      }
      log("----");
    }
  }
}

}  // namespace quonta
