#pragma once

#include "video/AdUnit.h"

namespace quonta {

/// The units of the ad list, by type and priority. No group is empty, no unit is there twice, and the units
/// that are not available form the last group of their type.
class AdUnitPool {
 public:
  using Group = std::vector<std::shared_ptr<AdUnit>>;
  using Groups = std::vector<Group>;
  using Table = std::map<AdType, Groups>;

  /// Builds the pool from the first ad list. If the list turns out faulty part way, the types read before
  /// the fault stay, so that their videos can play, but the pool counts as not built.
  explicit AdUnitPool(std::string_view json);

  /// Applies a later ad list. Units that it names again stay, with the ads they have loaded; the rest are
  /// disposed. A list that cannot be applied changes nothing.
  void update(std::string_view json);
  /// Whether a list has been applied whole.
  bool hasPool() const { return hasPool_; }

  /// The first unit in priority order that can play; null if there is none.
  std::shared_ptr<AdUnit> getReadyAdUnit(AdType adType, bool logging = false) const;
  /// Moves the unit to the end of its group.
  void rotate(AdType adType, const AdUnit& playedAd);
  /// Starts at most so many loads of each type. A pass that is cut short is continued by the next.
  void reloadNotAvailableAdUnits(int maxAdReloadUnits);

  void loggingAdPoolSequence() const;
  const Table& adPool_Test() const { return pool_; }

 private:
  Groups buildGroups(AdType adType, const AdGroups& entries) const;
  std::shared_ptr<AdUnit> reuseOrCreate(AdType adType, const AdEntry& entry) const;
  void disposeUnitsMissingFrom(const Table& next);
  void reloadType(AdType adType, int limit);

  Table pool_;
  bool hasPool_ = false;
  /// The place, among all units of the type, at which the next reload pass begins.
  ByAdType<std::size_t> reloadStart_{};
};

}  // namespace quonta
