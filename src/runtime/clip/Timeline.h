#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

// The small languages of a clip's `data-` attributes (docs/clips.md). Each parser throws `Error`.

namespace rt {

using FrameSet = std::set<int>;

/// "1,3-5"
FrameSet parseFrames(std::string_view text);
/// "POP_OPEN:2 POP_CLOSE:11"
std::map<int, std::string> parseLabels(std::string_view text);

class Keyframes {
 public:
  /// "2: alpha 0 scale .8; 10: alpha 1 scale 1 out"
  static Keyframes parse(std::string_view text);

  bool empty() const { return keys_.empty(); }
  int lastFrame() const { return empty() ? 1 : keys_.rbegin()->first; }
  /// Before the first key and after the last, that key's pose.
  Pose at(int frame) const;

 private:
  struct Key {
    Pose pose;
    double (*ease)(double);
  };

  std::map<int, Key> keys_;
};

struct StateChange {
  enum class Kind { SHOW, HIDE, FRAME, X, Y, ROTATE };

  /// Empty for the clip itself.
  std::string path;
  Kind kind;
  double value = 0;
};

/// "frame 3; _lidMC frame 2 y -10; _penMC hide"
std::vector<StateChange> parseState(std::string_view text);

}  // namespace rt
