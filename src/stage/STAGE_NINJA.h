#pragma once

#include "stage/STAGE_BASE.h"

namespace quonta {

/// The ninja's view. He does not fade: he and his box vanish behind `_smokeMC` on its frame "NINJA_ESCAPE",
/// and the exit goes on when the smoke reaches its last frame.
class STAGE_NINJA final : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  void _start() override;
  void kyakuExit() override;

 private:
  bool tickLeaving() override;

  rt::Clip& smokeMC = child("_smokeMC");
};

}  // namespace quonta
