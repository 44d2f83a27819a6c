#pragma once

#include "stage/STAGE_BASE.h"

namespace quonta {

/// The demon king's view: his epilogue darkens the world around him, but not him.
class STAGE_MAO final : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  void setEndBackBlack(int backFlg) override {
    if (backFlg != 0) darken(stage::Layer::out);
  }
};

}  // namespace quonta
