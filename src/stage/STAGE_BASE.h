#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip/Library.h"
#include "stage/Catalogue.h"

namespace quonta {

class Main;
class SwipeItemMC;

/// The shop during one visit to a stage. `rt::Library::create<STAGE_BASE>("stage.STAGE_" + tag)` builds it,
/// and gives null for a stage that has no view file. The owner calls `_start`, `setEndBackBlack` and
/// `chengeStep` in this order, and polls the public fields: a view never calls its owner. Pointer handlers
/// only latch their event, and every wait counts calls of `play_loop`.
///
/// The owner alone shows, hides and registers the workbench's tap area, `child("_sagyoHitAreaMC")`, which
/// every view but the last has.
class STAGE_BASE : public rt::Clip {
 public:
  enum class Exit { IDLE, RUNNING, FINISHED };
  enum class ClearSignal { NONE, RAISED, TAKEN };

  STAGE_BASE(const stage::ViewSpec& spec, rt::Library& library);

  /// The talk that the player asked of customer 1 or 2, such as "talk_1_2". The owner empties them.
  std::string changeStep1Tag, changeStep2Tag;
  /// Raised by the last stage when its door has opened.
  ClearSignal clearDentatuFlg = ClearSignal::NONE;

  virtual void _start();
  /// Darkens the epilogue for the rest of the visit, unless `backFlg` is 0.
  virtual void setEndBackBlack(int backFlg);
  /// Shows the layers of "scenario_1", "nazotoki", "scenario_2" or "scenario_3"; any other text hides them
  /// all. Only in "nazotoki" does the view take the pointer.
  void chengeStep(std::string_view step);
  virtual void play_loop();

  /// Sends the ending talk's customer away. Tick the view while the exit is `RUNNING`, then reset it.
  virtual void kyakuExit();
  Exit getKyakuExitFlg() const { return kyakuExitFlg; }
  void reetKyakuExitFlg() { kyakuExitFlg = Exit::IDLE; }

  /// True if the view uses up the item that was let go. Only the last stage takes one.
  virtual bool hitTestMC(const SwipeItemMC& item);
  /// Has what the view may show next, beyond its steps' pictures, drawn ahead; asked for now and then.
  virtual void drawComingArtAhead() {}
  /// Has the pictures of a step, as `chengeStep` names it, drawn ahead.
  void drawStepAhead(std::string_view step) const;
  /// Asks again for the pictures of the step after the one shown, which `chengeStep` had drawn ahead: a
  /// step's talk can last long enough for the cache to want their room.
  void keepNextStepDrawn() const { drawStepAhead(nextStep_); }
  /// The last stage plays its closing effect over the next ticks and then calls back once.
  virtual void startLastStageEffect(std::function<void()> callback);

  /// Ends every pointer registration below the view and empties it.
  void _remove();

 protected:
  /// The layer must be one that the view binds.
  rt::Clip& layer(stage::Layer which) const { return child(stage::childName(which)); }
  /// Shows the layer at opacity 0.
  void beginFadeIn(stage::Layer which);
  void darken(stage::Layer which);
  /// Counts one tick of a pause of a second and a half; true once the count has reached it. The count is
  /// kept for the visit, so a later pause passes at its first tick unless `restartPause` comes first.
  bool pauseIsOver();
  void restartPause() { kyakuExitCnt = 0; }
  void dropInput() { buttonFlg = {}; }

  /// One tick of the customer's going; true once they are gone.
  virtual bool tickLeaving();
  /// Hides the customer and the box that they take along.
  void hideLeavers();

  static constexpr double FADE_STEP = 0.05;

  Main& main;
  std::function<void()> lastStageEffectCallBackFunction;

 private:
  enum class Touch { NONE, DOWN, UP, OUT, BUBBLE };
  enum class ExitPhase { LEAVING, PAUSE, CAT };
  struct Input {
    Touch touch = Touch::NONE;
    int customer = 0;
  };
  struct Customer {
    rt::Weak<rt::Clip> hitArea, bubble;
    int talkCount = 0, talkMax = 0;
  };

  Customer& customer(int number) { return customers_.at(static_cast<std::size_t>(number - 1)); }
  void addKyakuEvent(int number);
  void kyakuFukidasiEventAnim(Input input);
  void talkSet(int number);
  void showTapMarks(bool shown);
  void allMCVisibleFalse();
  void tickExit();
  void finishLeaving();
  void beginCatFade();
  void tickCatFade();

  const stage::ViewSpec& spec_;
  std::string nextStep_;
  std::array<Customer, 2> customers_;
  Input buttonFlg;
  Exit kyakuExitFlg = Exit::IDLE;
  ExitPhase kyakuExitStat = ExitPhase::LEAVING;
  int kyakuExitCnt = 0;
  /// The customer, and then the box if the view has one; empty if nobody leaves.
  std::vector<stage::Layer> leavers_;
};

}  // namespace quonta
