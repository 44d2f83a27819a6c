#pragma once

#include <array>

/// The four interlocking circles under MAO's lid. Each circle holds four tokens in a two by two square, slots
/// 1 and 2 above 3 and 4; a quarter turn clockwise carries slot 1 to 2, 2 to 4, 4 to 3 and 3 to 1. Circle 1
/// stands at the top, 2 on the left, 3 on the right and 4 at the bottom, so four slots belong to two circles.
namespace quonta::impCircles {

inline constexpr int ELEMENT_MAX = 4;
/// Tokens 1 to 4 are the imps; 5 to 12 are blank stones.
inline constexpr int ELEMENT_MC_MAX = 12;

/// For each circle, the token in slots 1 to 4.
using Board = std::array<std::array<int, ELEMENT_MAX>, ELEMENT_MAX>;

struct Slot {
  int circle, slot;
};
struct SharedPosition {
  Slot lower, higher;
  /// The imp that belongs there: the one with both circles' emblems.
  int answer;
};

// Circle 1 bears the horn, 2 the wing, 3 the tail and 4 the fang. Imp 1 has horns and wings, imp 2 horns and
// a tail, imp 3 wings and fangs, imp 4 a tail and fangs.
inline constexpr std::array<SharedPosition, 4> SHARED_ARR{{
    {{1, 3}, {2, 2}, 1},
    {{1, 4}, {3, 1}, 2},
    {{2, 4}, {4, 1}, 3},
    {{3, 3}, {4, 2}, 4},
}};

// clang-format off
/// Every imp waits on the rim, in a circle of one of its emblems.
inline constexpr Board ELEMENT_START_ARR{{
    {2, 5, 6, 7},
    {1, 6, 8, 9},
    {7, 10, 11, 4},
    {9, 11, 3, 12},
}};
// clang-format on

constexpr int& at(Board& board, Slot slot) {
  return board[static_cast<std::size_t>(slot.circle - 1)][static_cast<std::size_t>(slot.slot - 1)];
}
constexpr int at(const Board& board, Slot slot) {
  return board[static_cast<std::size_t>(slot.circle - 1)][static_cast<std::size_t>(slot.slot - 1)];
}

/// A quarter turn of one circle, which carries the tokens on its shared slots into its neighbours.
constexpr void turn(Board& board, int circle) {
  auto& slots = board[static_cast<std::size_t>(circle - 1)];
  const auto old = slots;
  slots = {old[2], old[0], old[3], old[1]};
  for (const SharedPosition& shared : SHARED_ARR) {
    if (shared.lower.circle == circle) at(board, shared.higher) = at(board, shared.lower);
    if (shared.higher.circle == circle) at(board, shared.lower) = at(board, shared.higher);
  }
}

constexpr bool isAnswer(const Board& board) {
  for (const SharedPosition& shared : SHARED_ARR) {
    if (at(board, shared.lower) != shared.answer || at(board, shared.higher) != shared.answer) return false;
  }
  return true;
}

}  // namespace quonta::impCircles
