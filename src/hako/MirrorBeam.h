#pragma once

#include <array>
#include <set>
#include <tuple>
#include <vector>

/// The mirror stage of MISS: a 4 × 4 grid whose cells each hold nothing or a mirror on one of the two
/// diagonals, and a beam that comes in from the left edge.
namespace quonta::mirror {

inline constexpr int PANEL_ONE_LINE_MAX = 4;

/// A column and a row, 1 to 4 inside the grid; 0 and 5 lie just outside it.
struct Cell {
  int column, row;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

/// 0 no mirror; 1 from the top left to the bottom right; 2 from the bottom left to the top right.
enum : int { NO_MIRROR = 0, FALLING = 1, RISING = 2 };
/// Indexed [column][row] from 0 to 5, so that the cells just outside read as empty.
using Grid = std::array<std::array<int, PANEL_ONE_LINE_MAX + 2>, PANEL_ONE_LINE_MAX + 2>;

/// The beam enters at column 0 of this row, heading right.
inline constexpr int ENTRY_ROW = 2;
inline constexpr Cell GOAL{1, 4};
/// Rusted fast: it keeps its first diagonal.
inline constexpr Cell FIXED_MIRROR{1, 2};
/// The cells that hold a mirror, each named "_mirror" + column + "_" + row + "MC" in the art.
inline constexpr std::array<Cell, 12> MIRROR_CELLS{
    {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 3}, {4, 4}}};

struct Beam {
  /// From the entry point to the cell where the trace ends: the goal, or the point just outside the grid.
  std::vector<Cell> points;
  bool atGoal = false;
};

/// Follows the beam from its entry until it reaches the goal or leaves the grid. A beam from the edge cannot
/// circle, since each cell joins its four sides in two fixed pairs; the trace still stops at the first
/// repeated step, so that it ends for any grid. It crosses each cell at most twice, so a path has at most
/// 2 + 2 × 16 points.
inline Beam traceBeam(const Grid& grid, int entryRow = ENTRY_ROW, Cell goal = GOAL) {
  // Up, right, down, left.
  constexpr int STEP_X[]{0, 1, 0, -1}, STEP_Y[]{-1, 0, 1, 0};
  // What each mirror makes of each heading.
  constexpr int TURN[3][4]{{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}};
  constexpr int OUTSIDE = PANEL_ONE_LINE_MAX + 1;

  Beam beam{{{0, entryRow}}};
  std::set<std::tuple<int, int, int>> steps;
  Cell at{0, entryRow};
  int heading = 1;
  while (steps.emplace(at.column, at.row, heading).second) {
    heading = TURN[grid.at(at.column).at(at.row)][heading];
    at = {at.column + STEP_X[heading], at.row + STEP_Y[heading]};
    beam.points.push_back(at);
    if (at.column <= 0 || at.row <= 0 || at.column >= OUTSIDE || at.row >= OUTSIDE) break;
    if (at == goal) {
      beam.atGoal = true;
      break;
    }
  }
  return beam;
}

}  // namespace quonta::mirror
