#pragma once

#include "runtime/display/Clip.h"

namespace quonta {

/// The transition clip: doors that close over the old scene and open on the new one. When it has played to
/// its end it takes itself off the display.
class Loading : public rt::Clip {
 public:
  /// The screen is covered from `SWAP_FRAME` on; the scene controller holds the clip at `HOLD_FRAME`.
  static constexpr int SWAP_FRAME = 10;
  static constexpr int HOLD_FRAME = 11;

  Loading();

  /// Plays from the beginning, with the face that announces an interstitial or with the ordinary one.
  void begin(bool beforeInterstitial);
};

}  // namespace quonta
