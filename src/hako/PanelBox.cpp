/*
 * Panels step through their states on taps, which wait in a latch until the tick. The answer
 * button is read in that same tick, and the tie rule sets which of the two goes first or is
 * dropped. A restart empties the latch and puts every panel back to its start state.
 */
#include "hako/PanelBox.h"

#include <algorithm>

namespace quonta {

void PanelBox::addPanel(rt::Clip& clip, Cycle cycle) { panels_.push_back({clip, cycle, cycle.start}); }

void PanelBox::addPanels(const ClipRow& row, Cycle cycle) {
  for (rt::Clip& clip : row) addPanel(clip, cycle);
}

void PanelBox::addPanel(rt::Clip& clip) {
  addPanel(clip, {1, clip.totalFrames(), 1, [](rt::Clip& panel, int frame) { panel.gotoAndStop(frame); }});
}

void PanelBox::addPanels(const ClipRow& row) {
  for (rt::Clip& clip : row) addPanel(clip);
}

void PanelBox::restartStep(bool hierarchy) {
  HAKO_BASE::restartStep(hierarchy);
  panelLatch.reset();
  for (Panel& panel : panels_) panel.set(panel.cycle.start);
}

void PanelBox::play_loop() {
  HAKO_BASE::play_loop();
  const bool asked = take(clearShinseiFlg);
  if (isSolved()) return;
  // Leaves the latch filled, so the tap is still there for a later tick if the answer was wrong.
  if (asked && rules_.tie == Tie::ANSWER_THEN_TAP) return answer();
  if (const auto number = take(panelLatch)) {
    tapPanel(*number);
    if (rules_.tie == Tie::TAP_ONLY) return;
  }
  if (asked) answer();
}

void PanelBox::tapPanel(int number) {
  onPanel(number);
  playSE(rules_.tapSound);
}

void PanelBox::advance(int number) {
  Panel& panel = panels_.at(static_cast<std::size_t>(number - 1));
  // A cycle from 1 to 3 goes 1, 2, 3, 1.
  panel.set(panel.state < panel.cycle.last ? panel.state + 1 : panel.cycle.first);
}

bool PanelBox::statesAre(std::span<const int> states) const {
  return std::ranges::equal(panels_, states, {}, &Panel::state);
}

void PanelBox::answer() {
  if (judge(isAnswer(), rules_.clearSound)) hakoCloseMC->gotoAndStop(rules_.solvedFrame);
}

}  // namespace quonta
