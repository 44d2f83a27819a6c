#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"

namespace quonta {

/// Children that differ only by a number in their name: keys, lamps, wheels, zones.
///
///     ClipRow keys{*gimic1MC, "_button#MC", 0, 9};
///     keys[4].visible = false;
///     for (rt::Clip& key : keys) key.gotoAndStop(1);
class ClipRow {
 public:
  /// '#' in the pattern stands for each number from `first` to `last`. A missing child is an `rt::Error`.
  ClipRow(const rt::Container& parent, std::string_view pattern, int first, int last);

  /// By the number in its name.
  rt::Clip& operator[](int number) const { return clips_.at(static_cast<std::size_t>(number - first_)); }
  int first() const { return first_; }
  int last() const { return first_ + static_cast<int>(clips_.size()) - 1; }
  auto begin() const { return clips_.begin(); }
  auto end() const { return clips_.end(); }

  void setVisible(bool visible) const;
  /// Whether they take the pointer.
  void setEnabled(bool enabled) const;
  void gotoAndStop(int frame) const;
  /// The lowest number whose bounds hold the stage point, be that clip shown or hidden.
  std::optional<int> numberAt(rt::Point stagePoint) const;

 private:
  int first_;
  std::vector<std::reference_wrapper<rt::Clip>> clips_;
};

}  // namespace quonta
