#pragma once

#include <variant>

#include "runtime/clip/Timeline.h"
#include "runtime/display/TextField.h"

namespace rt {

class ArtDef;
struct ClipDef;

/// One child as a clip file places it.
struct Placement {
  /// An unnamed container whose content follows the timeline of the clip around it.
  struct Group {
    std::vector<Placement> placements;
  };
  struct Zone {
    Outline outline;
  };
  struct Field {
    Rect box;
    TextFormat format;
    std::string text;
  };
  struct Class {
    std::string name;
  };

  std::variant<std::shared_ptr<const ArtDef>, std::shared_ptr<const ClipDef>, Group, Zone, Field, Class>
      content;
  std::string name;
  Matrix matrix;
  double alpha = 1;
  bool visible = true;
  std::optional<Outline> clipOutline;
  /// Unset: on every frame.
  std::optional<FrameSet> frames;
  Keyframes keys;
};

/// A clip file, or a named child in one, as read: the plan from which any number of clips are built.
struct ClipDef {
  /// The file and the child's path in it, for messages.
  std::string source;
  std::vector<Placement> placements;
  int totalFrames = 1;
  std::map<int, std::string> labels;
  FrameSet stops;
  bool autoplay = false;
  std::string state;
};

}  // namespace rt
