#pragma once

#include "screens/pop/BasePop.h"
#include "screens/pop/NoAdPop.h"

namespace quonta {

/// Offers the epilogue in exchange for a video. It needs no ticks: its buttons act at once, except while it
/// closes. It never closes itself.
class DogaPop : public BasePop {
 public:
  using DogaFunction = std::function<void(bool watched)>;
  using CloseFunction = std::function<void(std::string_view resultMode)>;

  DogaPop();

  /// `dogaCallBack` learns whether the video was watched; a skip calls `closeFunction` with "scenario_doga".
  void popOpen(DogaFunction dogaCallBack, CloseFunction closeFunction);

 private:
  bool takesInput() const { return stat && popAnimStat != STEP_FADE_OUT && !skipped_; }
  void onAd();
  void onClose();

  NoAdPop& noAdPop_;
  DogaFunction dogaCallBackFunction_;
  CloseFunction closeFunction_;
  bool skipped_ = false;
};

}  // namespace quonta
