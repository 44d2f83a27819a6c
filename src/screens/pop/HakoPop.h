#pragma once

#include <string>

#include "screens/pop/BasePop.h"

namespace quonta {

class HAKO_BASE;
class SwipeItemMC;

/// The workbench close up, where the player works the stage's box. It builds the box once, lends it its
/// buttons, ticks it while it is open and no talk runs, and passes on what the box asks for. Closing it keeps
/// the puzzle as it is. On the last stage, which has no box, it never opens.
class HakoPop : public BasePop {
 public:
  enum class ClearSignal { NONE, RAISED, TAKEN };
  using OpenEndFunction = std::function<void(std::string_view)>;

  HakoPop();

  // What the stage screen reads, and resets, after each tick.
  /// Raised by the complete button.
  ClearSignal clearDentatuFlg = ClearSignal::NONE;
  /// The closing that followed the complete button has ended.
  bool clearFrameEndFlg = false;
  /// A talk that the box asks for.
  std::string changeStepTag;
  /// An item that the box hands over, and what is to run once the item pop-up shows it.
  int itemGetFlg = 0;
  OpenEndFunction itemGetFunction;
  /// The box allows items to be combined.
  bool hakoUnionOkFlg = false;

  /// Builds the box of that stage. Throws `rt::Error` if a stage other than the last has none.
  void setHako(const std::string& tag);
  /// Null on the last stage.
  HAKO_BASE* getHako() const { return hakoMC_; }

  /// Opens on the closed box. `openEnd` is called once, with "hako", when the opening ends.
  void popOpen(OpenEndFunction openEnd = {});
  /// While `talking`, everything stands still and presses are dropped.
  bool play_loop(bool talking);

  /// Offers the box a dropped item, if the pop-up is open and the box unsolved. True if it is used up.
  bool hitTestMC(const SwipeItemMC& item);
  void setTutorialItemFlg();
  void startTutorial();

 protected:
  void frameEnd() override;

 private:
  enum class Button { NONE, CHUDAN, COMPLETE };

  void addSilentButton(rt::Clip& clip, Button button);
  void relaySignals();
  void animate();
  void act(Button button);

  rt::Clip &chudanBtn_, &completeBtn_, &hakoAreaMC_, &kakudaiBackMC_;
  HAKO_BASE* hakoMC_ = nullptr;
  OpenEndFunction openEndFunction_;
  Button buttonFlg_ = Button::NONE;
};

}  // namespace quonta
