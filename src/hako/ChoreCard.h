#pragma once

#include <array>

/// OKASAN's chore card: five rows of five lamps. A line is a row, a column or a diagonal whose five lamps are
/// all lit.
namespace quonta::choreCard {

inline constexpr int ONE_LINE_MAX = 5;
/// The lamps the player may light, the lines that open the box, and the marks in each row under the card.
inline constexpr int BINGO_MAX = 4;

using Card = std::array<std::array<bool, ONE_LINE_MAX>, ONE_LINE_MAX>;

// clang-format off
/// The chores that the card came with done: their lamps are fixed and lit. Every other cell has a lamp that a
/// tap lights and puts out.
inline constexpr Card START_LAMP_ARR{{
    {1, 0, 1, 1, 1},
    {1, 1, 0, 1, 0},
    {0, 0, 0, 1, 0},
    {0, 1, 0, 0, 1},
    {0, 1, 1, 1, 0},
}};
// clang-format on

/// The twelve lines in the order in which they are drawn, each from its first cell to its last; cells are
/// (row, column) from (1, 1).
struct Line {
  int row, column, rowStep, columnStep;
};
inline constexpr std::array<Line, 12> LINES = [] {
  std::array<Line, 12> lines{};
  for (int n = 1; n <= ONE_LINE_MAX; ++n) {
    lines[static_cast<std::size_t>(n - 1)] = {n, 1, 0, 1};
    lines[static_cast<std::size_t>(n + 4)] = {1, n, 1, 0};
  }
  lines[10] = {1, 1, 1, 1};
  lines[11] = {1, ONE_LINE_MAX, 1, -1};
  return lines;
}();

constexpr bool isLit(const Card& lit, int row, int column) {
  return lit[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

constexpr bool isComplete(const Card& lit, const Line& line) {
  for (int step = 0; step < ONE_LINE_MAX; ++step) {
    if (!isLit(lit, line.row + step * line.rowStep, line.column + step * line.columnStep)) return false;
  }
  return true;
}

}  // namespace quonta::choreCard
