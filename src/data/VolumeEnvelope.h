#pragma once

#include <iterator>
#include <map>
#include <optional>

namespace quonta {

/// A sound's volume over its 100 ms slots: straight lines between anchors.
class VolumeEnvelope {
 public:
  void anchor(int slot, double volume) { anchors_[slot] = volume < 0 ? 0 : volume; }
  bool empty() const { return anchors_.empty(); }

  /// Nothing for a slot before the first anchor. The last anchor holds to the end, which may lie part of
  /// a slot further on.
  std::optional<double> at(int slot) const {
    const auto next = anchors_.upper_bound(slot);
    if (next == anchors_.begin()) return std::nullopt;
    const auto [from, volume] = *std::prev(next);
    if (next == anchors_.end()) return volume;
    return volume + (next->second - volume) * (slot - from) / (next->first - from);
  }

 private:
  std::map<int, double> anchors_;
};

}  // namespace quonta
