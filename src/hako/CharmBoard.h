#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

/// The lid of NOROI's coffin: seven wooden charms on a board of cells, each sliding along its own axis only.
/// Row 0 to 7 runs top to bottom and column 0 to 15 left to right; the border is wall, and so is every cell
/// outside the coffin's outline.
namespace quonta::charm {

inline constexpr int PIECE_MAX = 7;
inline constexpr int WALL = 0, EMPTY = 100;
inline constexpr int HAITI_HEIGHT = 8, HAITI_WIDTH = 16;

using Board = std::array<std::array<int, HAITI_WIDTH>, HAITI_HEIGHT>;

enum class Axis { VERTICAL, HORIZONTAL };

struct Cell {
  int row, column;
  friend bool operator==(const Cell&, const Cell&) = default;
};

/// The start: 1 to 7 are the charms, 100 is open board, 0 is wall.
// clang-format off
inline constexpr Board SHOKI_ARR{{
    {0, 0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0,   0,   5, 100, 100,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 100,   5,   6,   6,   4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0,   1,   1,   7,   2,   4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 100,   1,   7,   2, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0,   0, 100,   3,   3,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};
// clang-format on

/// By charm number, from 1; entry 0 is not used.
inline constexpr std::array<Axis, PIECE_MAX + 1> PIECE_AXIS{
    Axis::VERTICAL, Axis::HORIZONTAL, Axis::VERTICAL,   Axis::HORIZONTAL,
    Axis::VERTICAL, Axis::VERTICAL,   Axis::HORIZONTAL, Axis::VERTICAL};

/// The keyhole lies under these four cells.
inline constexpr std::array<Cell, 4> KEYHOLE_CELLS{{{2, 5}, {2, 6}, {3, 5}, {3, 6}}};

inline std::vector<Cell> cellsOf(const Board& board, int piece) {
  std::vector<Cell> cells;
  for (int row = 0; row < HAITI_HEIGHT; ++row) {
    for (int column = 0; column < HAITI_WIDTH; ++column) {
      if (board[row][column] == piece) cells.push_back({row, column});
    }
  }
  return cells;
}

/// How far the charm can slide one way: the shortest free run beyond any of its cells, where its own cells
/// count as free. The wall border keeps every run inside the table.
inline int freeRun(const Board& board, int piece, int stepRow, int stepColumn) {
  int shortest = HAITI_WIDTH;
  for (const Cell cell : cellsOf(board, piece)) {
    int run = 0;
    for (Cell at{cell.row + stepRow, cell.column + stepColumn};;
         at = {at.row + stepRow, at.column + stepColumn}) {
      const int code = board[at.row][at.column];
      if (code != EMPTY && code != piece) break;
      ++run;
    }
    shortest = std::min(shortest, run);
  }
  return shortest;
}

/// The signed distance a tap slides the charm: as far as it goes up (or left), else as far as it goes down
/// (or right), else 0.
inline int slideOf(const Board& board, int piece) {
  const bool vertical = PIECE_AXIS.at(piece) == Axis::VERTICAL;
  if (const int back = freeRun(board, piece, vertical ? -1 : 0, vertical ? 0 : -1); back > 0) return -back;
  return freeRun(board, piece, vertical ? 1 : 0, vertical ? 0 : 1);
}

/// Moves the charm n cells along its axis; the cells it leaves become open board.
inline void movePiece(Board& board, int piece, int n) {
  const bool vertical = PIECE_AXIS.at(piece) == Axis::VERTICAL;
  const std::vector<Cell> cells = cellsOf(board, piece);
  for (const Cell cell : cells) board[cell.row][cell.column] = EMPTY;
  for (const Cell cell : cells)
    board[cell.row + (vertical ? n : 0)][cell.column + (vertical ? 0 : n)] = piece;
}

inline bool keyholeClear(const Board& board) {
  return std::ranges::all_of(KEYHOLE_CELLS, [&](Cell cell) { return board[cell.row][cell.column] == EMPTY; });
}

/// The charm's picture stands at its anchor: the topmost cell of its leftmost column.
inline Cell anchorOf(const Board& board, int piece) {
  for (int column = 0; column < HAITI_WIDTH; ++column) {
    for (int row = 0; row < HAITI_HEIGHT; ++row) {
      if (board[row][column] == piece) return {row, column};
    }
  }
  return {0, 0};
}

}  // namespace quonta::charm
