#pragma once

#include <span>
#include <vector>

#include "hako/HAKO_BASE.h"

namespace quonta {

/// A box whose first view holds panels that each step through a short cycle of states when tapped. The answer
/// button judges them, and a wrong answer only shakes the box. The constructor of a box adds its panels,
/// which are numbered from 1 in that order, and says what taps them:
///
///     const ClipRow seams{*gimic1MC, "_nuime#MC", 1, 4};
///     addPanels(seams);               // or addPanels(seams, TOGGLE)
///     latchTaps(seams, panelLatch);   // or a row of zones; or set the latch in a handler of your own
class PanelBox : public HAKO_BASE {
 public:
  void restartStep(bool hierarchy) override;
  void play_loop() override;

 protected:
  /// What happens when a tap and the answer button fall into one tick.
  enum class Tie { TAP_THEN_ANSWER, TAP_ONLY, ANSWER_THEN_TAP };
  struct Rules {
    std::string_view tapSound = "SE_TAP";
    std::string_view clearSound = "SE_KI_OPEN";
    /// The frame of the closed picture once the box is solved.
    int solvedFrame = 1;
    Tie tie = Tie::TAP_THEN_ANSWER;
  };

  /// Makes a panel show a state.
  using Look = void (*)(rt::Clip& panel, int state);
  /// A panel's states run from `first` to `last` and round again.
  struct Cycle {
    int first, last, start;
    Look look;
  };
  /// 0 shows the panel, as at the start, and 1 hides it.
  static constexpr Cycle TOGGLE{0, 1, 0, [](rt::Clip& panel, int state) { panel.visible = state == 0; }};

  PanelBox(std::string_view libraryName, Rules rules) : HAKO_BASE(libraryName), rules_(rules) {}

  void addPanel(rt::Clip& clip, Cycle cycle);
  void addPanels(const ClipRow& row, Cycle cycle);
  /// Without a cycle, the state is the frame shown: from 1 to the clip's own last.
  void addPanel(rt::Clip& clip);
  void addPanels(const ClipRow& row);

  /// Whether the panels stand at an answer.
  virtual bool isAnswer() const = 0;
  /// What a tap on that panel does to the states.
  virtual void onPanel(int number) { advance(number); }

  /// Does what a tap does, with its sound, without waiting for the tick.
  void tapPanel(int number);
  void advance(int number);
  int state(int number) const { return panels_.at(static_cast<std::size_t>(number - 1)).state; }
  /// Compares all the states, from panel 1 on.
  bool statesAre(std::span<const int> states) const;

  /// The number of a tapped panel, for the next tick.
  std::optional<int> panelLatch;

 private:
  struct Panel {
    rt::Clip& clip;
    Cycle cycle;
    int state;

    void set(int newState) { cycle.look(clip, state = newState); }
  };

  void answer();

  const Rules rules_;
  std::vector<Panel> panels_;
};

}  // namespace quonta
