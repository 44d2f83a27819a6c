/*
 * Keeps a position for each part, moves its clip notch by notch and compares all positions with
 * the answer. A position counts up as soon as its turn starts, but the comparison waits until a
 * part comes to rest, is snapped or is reset.
 */
#include "hako/TurningParts.h"

#include <algorithm>
#include <utility>

namespace quonta {

TurningParts::TurningParts(ClipRow parts, Scale scale, std::span<const int> start,
                           std::span<const int> answer)
    : parts_(std::move(parts)), scale_(scale), start_(start), answer_(answer), states_(start.size()) {
  reset();
}

void TurningParts::reset() {
  for (std::size_t i = 0; i < states_.size(); ++i) states_[i].position = start_[i];
  check();
}

void TurningParts::turn(int number, double seconds, MyMove::EndFunction onEnd) {
  State& state = states_.at(index(number));
  ++state.position;
  state.move.moveRotationSet(parts_[number], notch(), seconds, std::move(onEnd));
}

void TurningParts::snap(int number) {
  ++states_.at(index(number)).position;
  check();
}

void TurningParts::play_loop() {
  for (State& state : states_) {
    if (!state.move.isMoving()) continue;
    state.move.play_loop();
    if (!state.move.isMoving()) check();
  }
}

bool TurningParts::isTurning() const {
  return std::ranges::any_of(states_, [](const State& state) { return state.move.isMoving(); });
}

void TurningParts::check() {
  right_ = !isTurning();
  for (int number = 1; number <= parts_.last(); ++number) {
    if (isTurning(number)) continue;
    const int position = states_[index(number)].position;
    // Whole circles drop out here: with 8 positions and unturned 1, position 10 gives 9 % 8 = 1
    // notch, or 45 degrees clockwise.
    parts_[number].rotation = (position - scale_.unturned) % scale_.positions * notch();
    if ((position - answer_[index(number)]) % scale_.positions != 0) right_ = false;
  }
}

}  // namespace quonta
