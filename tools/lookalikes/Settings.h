#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

namespace lookalikes {

/// One way the player can leave the parts that are matched by sight, as the box class would draw it.
struct Setting {
  /// What the player set, such as "soto1 5, soto2 2".
  std::string label;
  /// Applied to a fresh copy of the box's view, written as for `data-set`.
  std::string state;
  /// Whether the box takes it.
  bool answer = false;
};

/// A part that the player sets: it either shows one of its frames or turns by notches.
struct Part {
  /// Under the view, such as "_hutaMC._soto1MC".
  std::string_view path;
  /// Frames, or notches in a full turn.
  int count;
  /// The frame or position that the box takes.
  int answer;
  /// Degrees per notch, clockwise; 0 for a part that changes its frame instead.
  double notch = 0;
  /// For one that turns: the position at which the art draws it, which may be 0 or `count` alike.
  int unturned = 1;
  /// A second frame that the box takes as well, or 0.
  int also = 0;
};

/// A stage's box, the view in which its parts are set, and how to reach its settings.
struct Subject {
  std::string_view tag;
  /// Tells two subjects of one box apart, such as "lid" and "tokens".
  std::string_view name;
  std::string_view view = "_gimic1MC";
  std::vector<Part> parts;
  /// Parts whose looks depend on each other are drawn in all their combinations, others one at a time.
  bool together = false;
  /// Where to compare, in the view's coordinates; by default the bounds of the parts that change.
  std::optional<rt::Rect> region;
  /// The clue's own colour, when the parts also carry art that does not bear on the match: then only pixels
  /// near it, in either picture, are compared.
  std::optional<rt::Rgb> ink;
  /// For mechanisms that parts cannot describe; the first setting is the solved one.
  std::function<std::vector<Setting>()> settings;
};

/// Settings to be compared with each other: the solved one first, then those that differ from it in `paths`.
struct Group {
  /// The part that changes, or the subject's name when they change together.
  std::string name;
  std::vector<std::string_view> paths;
  std::vector<Setting> settings;
};

/// All parts in one group where they change together, else a group for each part.
std::vector<Group> groupsOf(const Subject& subject);

/// Every subject the tool knows, in the order of the stages.
const std::vector<Subject>& subjects();

}  // namespace lookalikes
