#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/Main.h"
#include "frame/PointerHandler.h"
#include "hako/ClipRow.h"
#include "runtime/clip/Library.h"
#include "screens/mc/SwipeItemMC.h"

namespace quonta {

/// What every puzzle box shares: the closed and the open picture, up to three close-up views, the buttons
/// that the box pop-up lends, the shake for a wrong answer and the solve. A box is one .cpp file, registered
/// as "hako.HAKO_" + its stage tag; docs/adding-a-stage.md has a whole one.
///
/// The base binds those of these children that the art has: `_hakoCloseMC`, `_hakoOpenMC`, the views
/// `_gimic1MC` to `_gimic3MC`, the zones `_gimic1HitAreaMC` to `_gimic3HitAreaMC` that open them, and
/// `_tutorialMC`. A box's own pointer handlers only latch; its `play_loop` calls the base's, takes the
/// latches and acts. Durations count ticks, which come only while the pop-up is open and nobody talks.
class HAKO_BASE : public rt::Clip {
 public:
  // What the box asks of the stage screen. The pop-up takes them after each tick.
  /// The number of an item to give the player.
  int itemGetFlg = 0;
  /// From now on the box returns to its closed view whenever the item pop-up has opened for one of its items.
  bool itemGetFunctionFlg = false;
  /// The item pop-up may combine the two items.
  bool hakoUnionOkFlg = false;
  /// A talk to play.
  std::string changeStepTag;

  /// Puts the puzzle to its start; with `hierarchy`, also returns to the closed view. It is called once after
  /// construction, and with false by the reset button. Call the base first.
  virtual void restartStep(bool hierarchy = true);
  /// Returns to the closed view and keeps the puzzle, as at every opening of the pop-up.
  virtual void hierarchyReset();
  /// One tick. Call the base first.
  virtual void play_loop();
  /// An item was dropped on the open pop-up, whichever view shows. True uses it up. A solved box is not
  /// asked.
  virtual bool hitTestMC(const SwipeItemMC&) { return false; }
  /// The pop-up's opening has ended.
  virtual void hakoPopOpenAnimEnd() {}

  bool isSolved() const { return clearFlg_; }
  /// True while the box shakes.
  bool getYureFlg() const { return yureCnt_.has_value(); }
  /// True while the box would drop input. A box with busy states of its own adds them, so that walkthroughs
  /// wait for it.
  virtual bool isBusy() const { return isPaused() || getYureFlg() || clearEffectCnt_.has_value(); }

  // The pop-up calls these once, in this order, with `restartStep` after the first.
  void setTag(std::string tag) { hakoTag_ = std::move(tag); }
  virtual void setHakosBtn(rt::Clip& reset, rt::Clip& answer, rt::Clip& close);
  void setChudanBtn(rt::Clip& button) { hakoPopChudanBtn = &button; }
  void setCompleteBtn(rt::Clip& button) { hakoPopCompleteBtn = &button; }
  void setKakudaiBackMC(rt::Clip& backdrop);

  /// During the tutorial, asks for "tutorial_1" or, once an item was given, for "tutorial_2".
  void tutorialTalkSet();
  void setTutorialItemFlg() { tutorialItemGetFlg_ = true; }
  /// Shows the tutorial's pointer.
  void startTutorial() { show({tutorialMC}, true); }

 protected:
  /// Which of the lent buttons the box uses. The others never show.
  struct Buttons {
    bool answer = true, reset = true, close = true;
  };
  /// What shows. Views 2 and 3 count alike: they have no answer and no reset button.
  enum class View { CLOSED, GIMIC_1, GIMIC_2_OR_3 };

  explicit HAKO_BASE(std::string_view libraryName) : HAKO_BASE(libraryName, Buttons{}) {}
  HAKO_BASE(std::string_view libraryName, Buttons buttons);

  /// A tap on a zone opens its view at once, unless the box is solved; the close button leaves it.
  virtual void onHako1() { openView(gimic1MC, View::GIMIC_1); }
  virtual void onHako2() { openView(gimic2MC, View::GIMIC_2_OR_3); }
  virtual void onHako3() { openView(gimic3MC, View::GIMIC_2_OR_3); }
  virtual void onClose();
  virtual void onAnsCheck() { clearShinseiFlg = true; }
  virtual void onReset() { restartStep(false); }
  /// For a zone of another name, which may also be the closed picture or the box itself.
  void addGimic1Event(rt::Clip& zone);
  void addGimic2Event(rt::Clip& zone);
  void addGimic3Event(rt::Clip& zone);

  /// Calls the handler for a tap on the clip.
  void onTap(rt::Clip& clip, PointerHandler handler);
  /// A tap sets the latch: to true, to the point on the stage, or to the number of the clip in its row.
  void latchTaps(rt::Clip& clip, bool& latch);
  void latchTaps(rt::Clip& clip, std::optional<rt::Point>& latch);
  void latchTaps(const ClipRow& row, std::optional<int>& latch);
  /// Reads a latch and empties it: `if (const auto key = take(keyLatch))`.
  template <class Latch>
  static Latch take(Latch& latch) {
    return std::exchange(latch, Latch{});
  }

  /// Calls `then` from the tick so many ticks later. Until that tick is over, `isPaused` is true.
  void pause(int ticks, std::function<void()> then = {});
  void cancelPause() { pause_.reset(); }
  bool isPaused() const { return pause_.has_value(); }

  /// The usual reply to the answer button. If `right`, solves the box, and else shakes it; returns `right`.
  bool judge(bool right, std::string_view clearSound);
  /// Solves the box. A second later it stands open, with that sound and the complete button.
  void gimicClear(std::string_view clearSound = {});
  /// Starts the shake, or starts it over.
  virtual void setYure() { yureCnt_ = 0; }

  void playSE(std::string_view sound) { main.soundMaster->playSE(sound); }
  /// Skips the clips that the box does not have.
  static void show(std::initializer_list<rt::Clip*> clips, bool shown);

  Main& main;
  // Null where the art has no such child or the box does not use the button.
  rt::Clip *hakoCloseMC, *hakoOpenMC, *gimic1MC, *gimic2MC, *gimic3MC, *tutorialMC;
  rt::Clip *gimic1HitAreaMC = nullptr, *gimic2HitAreaMC = nullptr, *gimic3HitAreaMC = nullptr;
  // Lent after construction.
  rt::Clip *closeBtn = nullptr, *ansOkBtn = nullptr, *resetBtn = nullptr;
  rt::Clip *hakoPopChudanBtn = nullptr, *hakoPopCompleteBtn = nullptr, *hakoPopBackMC = nullptr;

  View hakoStat = View::CLOSED;
  /// The latch of the answer button.
  bool clearShinseiFlg = false;

 private:
  struct Pause {
    int ticksLeft;
    std::function<void()> then;
  };

  rt::Clip* optionalChild(std::string_view childName) const;
  void addZone(rt::Clip& zone, void (HAKO_BASE::*handler)());
  rt::Clip* borrow(rt::Clip& button, bool used, void (HAKO_BASE::*handler)());
  void openView(rt::Clip* view, View stat);
  void showClosedPicture();
  void tickPause();
  void tickClearEffect();
  void yureAnim();

  const Buttons buttons_;
  std::string hakoTag_;
  std::string clearSeStr_;
  std::optional<Pause> pause_;
  // Each counts its ticks while it runs.
  std::optional<std::size_t> yureCnt_;
  std::optional<int> clearEffectCnt_;
  bool clearFlg_ = false;
  bool tutorialItemGetFlg_ = false;
};

}  // namespace quonta
