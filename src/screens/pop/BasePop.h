#pragma once

#include <functional>
#include <string_view>

#include "runtime/display/Clip.h"
#include "screens/ArtHold.h"

namespace quonta {

class Main;

/// A dialog whose opening and closing are frames of its own timeline: it rests on frame 1, opens from
/// "POP_OPEN" to frame 10 ("POP_ANIM_END") and closes from "POP_CLOSE" to frame 17. Its art takes that
/// timeline with `data-like="#pop-timeline"` and has a child `_dialogMC`.
///
/// By convention a subclass adds `popOpen`, and a `play_loop` that its owner calls every frame and that
/// returns true while the pop-up animates.
class BasePop : public rt::Clip {
 public:
  enum class AnimStat {
    STEP_END = 0,       ///< closed, or open and taking input
    STEP_FADE_IN = 1,   ///< the opening plays
    STEP_ANIM = 2,      ///< the subclass's own animation after the opening
    STEP_FADE_OUT = 4,  ///< the closing plays
  };
  using enum AnimStat;

  /// Where closed things wait, beside the stage.
  static constexpr double PARKED_X = 2000;
  /// The size of a pressed button.
  static constexpr double PRESS_SCALE = 0.9;

  virtual void closeCommon();
  /// The callback runs at the end of every closing.
  void setCallBackFunction(std::function<void()> callback) { callBackFunction_ = std::move(callback); }
  /// The opener takes no input from the start of an opening until `openEnd`, nor during a closing.
  void setGameSceneOpenBtn(rt::Clip& opener) { gameSceneOpenBtn_ = opener; }

  /// True from the start of the opening to the end of the closing.
  bool getStat() const { return stat; }
  AnimStat getAnimStat() const { return popAnimStat; }

 protected:
  /// Hidden, on frame 1, with the timeline's frame scripts in place.
  explicit BasePop(std::string_view libraryName);

  /// Starts the opening at (0, 0), also when the pop-up is open already. Where art is drawn ahead, the
  /// opening waits, unseen, from this frame until what it shows is at hand, half a second at most.
  void openCommon();
  void openEnd();
  /// Ends a closing.
  virtual void frameEnd();
  /// Whether the opening has reached the open pose.
  bool openingEnded() const { return currentFrameLabel() == "POP_ANIM_END"; }

  Main& main;
  rt::Clip& dialogMC;
  bool stat = false;
  AnimStat popAnimStat = STEP_END;

 private:
  void enableOpener(bool enabled);
  void holdForArt();

  std::function<void()> callBackFunction_;
  ArtHold hold_;
  rt::Weak<rt::Clip> gameSceneOpenBtn_;
};

}  // namespace quonta
