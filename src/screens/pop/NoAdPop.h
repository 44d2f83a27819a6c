#pragma once

#include "screens/pop/BasePop.h"

namespace quonta {

/// Tells the player that no video can be shown now. It needs no ticks. Place it with
/// `<g data-name="_noAdPop" data-class="NoAdPop"/>`; its art fills 640 × 1120 from its origin.
class NoAdPop : public BasePop {
 public:
  NoAdPop();

  /// Opens at that place in its parent, unless it is open already.
  void popOpen(double atX, double atY);
  /// Closes at once, without the animation, so that it can be opened again.
  void hide();
};

}  // namespace quonta
