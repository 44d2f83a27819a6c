#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "runtime/display/Container.h"

namespace rt {

struct ClipDef;
struct Placement;

/// A container with a timeline, built from a file of the library (see docs/clips.md). Frames count from 1.
/// All placed children exist for the clip's whole life, whichever frame it shows. Timelines advance only
/// while the clip is on the stage, shown or hidden.
class Clip : public Container {
 public:
  /// An empty clip of one frame.
  Clip() = default;
  /// Throws `Error` if the file is missing or broken.
  explicit Clip(std::string_view libraryName);
  explicit Clip(std::shared_ptr<const ClipDef> definition);

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  /// The label of this frame or else of the nearest before it; empty if there is none.
  std::string_view currentLabel() const;
  /// The label of exactly this frame; empty if it has none.
  std::string_view currentFrameLabel() const;
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  /// A frame beyond the timeline, like an unknown label, is an `Error`: the art lacks what the code asks for.
  void gotoAndStop(int frame) { jump(frame, false); }
  void gotoAndPlay(int frame) { jump(frame, true); }
  void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }
  void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }

  /// The script runs whenever the clip arrives at the frame: at once after a jump, and after the frame's
  /// listeners when it plays there. It does not run for the frame that the clip already shows.
  void addFrameScript(int frame, std::function<void()> script);

  /// Puts the clip and its children into a state written as for `data-set`.
  void applyState(std::string_view state);

  /// The stage calls these two in every frame, before and after the per-frame listeners.
  void advance();
  void runPendingScript();

 protected:
  std::string describe() const override;

 private:
  struct Track {
    const Placement* placement;
    Weak<DisplayObject> object;
  };

  void place(const Placement& placement, Container& holder);
  int frameOf(std::string_view label) const;
  void jump(int frame, bool playing);
  void show(int frame);

  std::shared_ptr<const ClipDef> definition_;
  std::vector<Track> tracks_;
  std::map<int, std::function<void()>> scripts_;
  int frame_ = 1;
  bool playing_ = false;
  bool scriptPending_ = false;
};

}  // namespace rt
