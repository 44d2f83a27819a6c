/*
 * Ties a scroll bar to its scroller in both directions. Dragging the track moves the knob and
 * sends the scroller a fraction, the step buttons send a fraction alone, and `synchroDepth` places
 * the knob for a given one. Fractions run against y: 1 is the top, 0 the bottom.
 */
#include "frame/DepthManager.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyScroll.h"
#include "frame/Tutility.h"

namespace quonta {
namespace {

constexpr double BUTTON_STEP = 0.05;

MyClickManager& clicks() { return *Main::getInstance().myClickManager; }

}  // namespace

DepthManager::DepthManager(MyScroll& scroller, rt::Container& knob, rt::Container& track)
    : scroller_(scroller), knob_(knob), controls_{track} {
  const rt::Rect bounds = track.boundsUnder(track.matrix());
  // The knob's centre stays half its height inside the track: a track from 0 to 400 and a knob of
  // 40 give 20 to 380. A knob taller than the track gets a range of one point.
  top_ = bounds.y + knob.height() / 2;
  bottom_ = std::max(top_, bounds.bottom() - knob.height() / 2);
  Tutility::toEnabled(knob, false);
  // The track belongs to the scroller's owner and may outlive the scroller.
  clicks().addEventListenerMove(track, [self = rt::Weak(*this)](const rt::PointerEvent& event) {
    if (self) self->dragTo(event.stage);
  });
}

void DepthManager::dragTo(rt::Point stagePoint) {
  // Equal ends would make the division below one by zero.
  if (!knob_ || !knob_->parent() || !scroller_.hasRange() || bottom_ == top_) return;
  knob_->y = std::clamp(knob_->parent()->globalToLocal(stagePoint).y, top_, bottom_);
  // With a range of 20 to 380, a knob at 110 gives 270 / 360 = 0.75.
  scroller_.OrderDepth((bottom_ - knob_->y) / (bottom_ - top_));
}

void DepthManager::synchroDepth(double fraction) {
  if (!knob_ || fraction == shownFraction_) return;
  shownFraction_ = fraction;
  knob_->y = std::clamp(bottom_ - (bottom_ - top_) * fraction, top_, bottom_);
}

void DepthManager::addUpDownBtn(rt::Container& upButton, rt::Container& downButton) {
  addStepButton(upButton, BUTTON_STEP);
  addStepButton(downButton, -BUTTON_STEP);
}

void DepthManager::addStepButton(rt::Container& button, double step) {
  controls_.emplace_back(button);
  clicks().addEventListener(button, [self = rt::Weak(*this), step] {
    if (self) self->scroller_.OrderDepth(std::clamp(self->scroller_.getNowPercent() + step, 0.0, 1.0));
  });
  clicks().setDownMeido(button, 0);
}

void DepthManager::_remove() {
  for (const auto& control : controls_) {
    // A control that has already been destroyed leaves a null handle and is skipped.
    if (control) clicks().removeEventListener(*control);
  }
  controls_.clear();
}

}  // namespace quonta
