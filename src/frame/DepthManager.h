#pragma once

#include <vector>

#include "runtime/display/Container.h"

namespace quonta {

class MyScroll;

/// The scroll bar of a `MyScroll`: a knob that shows where the content stands, on a track that can be
/// dragged.
class DepthManager : public rt::Tracked {
 public:
  DepthManager(MyScroll& scroller, rt::Container& knob, rt::Container& track);

  /// Two buttons that scroll by a twentieth.
  void addUpDownBtn(rt::Container& upButton, rt::Container& downButton);
  /// Moves the knob: 1 is the top of the track, 0 its bottom.
  void synchroDepth(double fraction);
  /// Ends the registrations of the track and the buttons.
  void _remove();

 private:
  void dragTo(rt::Point stagePoint);
  void addStepButton(rt::Container& button, double step);

  MyScroll& scroller_;
  rt::Weak<rt::Container> knob_;
  std::vector<rt::Weak<rt::Container>> controls_;
  /// The range of the knob's centre.
  double top_;
  double bottom_;
  double shownFraction_ = 0;
};

}  // namespace quonta
