#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "hako/HAKO_BASE.h"

namespace quonta {

/// A box whose first view holds buttons to be pressed in a secret order. The answer button judges the order;
/// a wrong one shakes the box and is forgotten. The constructor of a box says what presses the buttons:
///
///     latchTaps(buttons, buttonLatch);   // or a row of zones
///     onTap(*gimic1MC, [this](const rt::PointerEvent& event) { buttonLatch = buttons.numberAt(event.stage);
///     });
class PressOrderBox : public HAKO_BASE {
 public:
  void restartStep(bool hierarchy) override;
  void play_loop() override;

 protected:
  /// Makes a button look pressed, or not.
  using Look = void (*)(rt::Clip& button, bool pressed);
  static constexpr Look HIDDEN_WHEN_PRESSED = [](rt::Clip& button, bool pressed) {
    button.visible = !pressed;
  };
  static constexpr Look SHOWN_WHEN_PRESSED = [](rt::Clip& button, bool pressed) { button.visible = pressed; };
  static constexpr Look FRAME_2_WHEN_PRESSED = [](rt::Clip& button, bool pressed) {
    button.gotoAndStop(pressed ? 2 : 1);
  };

  enum class Press {
    /// The button springs back after a moment, in which the box takes no input.
    FLASHES,
    /// The button stays down until the order is forgotten, and cannot be pressed again.
    STAYS,
    /// Likewise, but the box also takes no input for a moment.
    STAYS_AND_PAUSES
  };
  /// What a press does once the order has its full length.
  enum class Overflow { SPOILS, EMPTIES, REPLACES_LAST };
  /// Whether the answer button counts in the tick of a press, after it. A press that flashes is then not yet
  /// judged.
  enum class AnswerAfterPress {
    NEVER,
    /// Unless the press was lost: on a button already down, or beside every button.
    IF_COUNTED,
    ALWAYS
  };

  struct Rules {
    /// The children of view 1, with '#' for `buttonCount` numbers from `firstButton` on.
    std::string_view buttonNames = "_button#MC";
    /// 0 on a keypad, whose buttons are the ten digits.
    int firstButton = 1;
    int buttonCount;
    std::size_t length;
    Press press = Press::FLASHES;
    Look look = HIDDEN_WHEN_PRESSED;
    Overflow overflow = Overflow::SPOILS;
    std::string_view pressSound = "SE_TAP";
    std::string_view clearSound = "SE_KI_OPEN";
    /// The frame of the closed picture once the box is solved.
    int solvedFrame = 1;
    AnswerAfterPress answerAfterPress = AnswerAfterPress::NEVER;
    /// Whether the reset button, and so a wrong answer, ends a flash at once. Otherwise it runs out, and the
    /// box takes no input until then.
    bool resetEndsFlash = true;
  };

  PressOrderBox(std::string_view libraryName, Rules rules);

  /// Whether the order entered opens the box.
  virtual bool isAnswer() const = 0;
  /// Solves the box. One that plays a show first calls this at its end; input is dropped during a `pause`.
  virtual void onRightAnswer();

  bool orderIs(std::span<const int> order) const { return std::ranges::equal(order_, order); }

  const ClipRow buttons;
  /// The number of a tapped button, or `NO_BUTTON` for a tap beside them all, for the next tick.
  std::optional<int> buttonLatch;
  static constexpr int NO_BUTTON = -1;

 private:
  /// False if the press was lost.
  bool press(int number);
  void record(int number);
  void releaseButtons();
  void answer();

  const Rules rules_;
  std::vector<int> order_;
  bool clearCheckFlg_ = false;
};

}  // namespace quonta
