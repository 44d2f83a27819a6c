#pragma once

#include <array>
#include <compare>
#include <utility>

/// The maze under the glass of KIBAKO's cedar tray, and how its two balls roll. Columns run 1 to 6 from the
/// left and rows 1 to 6 from the top; a tilt rolls both balls until a wall, the edge or the other ball stops
/// them.
namespace quonta::moonMaze {

inline constexpr int YOKO_LINE_MAX = 6;
inline constexpr int TATE_LINE_MAX = 6;

enum Direction { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

struct Cell {
  int x = 1, y = 1;
  auto operator<=>(const Cell&) const = default;
  constexpr Cell step(int direction) const {
    return {x + (direction == LEFT    ? -1
                 : direction == RIGHT ? 1
                                      : 0),
            y + (direction == UP     ? -1
                 : direction == DOWN ? 1
                                     : 0)};
  }
  constexpr bool onMaze() const { return x >= 1 && x <= YOKO_LINE_MAX && y >= 1 && y <= TATE_LINE_MAX; }
};

// clang-format off
/// For each column, whether a wall lies under row 1, 2, 3, 4 and 5 of it.
inline constexpr std::array<std::array<bool, TATE_LINE_MAX - 1>, YOKO_LINE_MAX> TATE_WALL_ARR{{
    {0, 0, 1, 1, 0},
    {0, 0, 0, 0, 1},
    {0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {1, 0, 1, 1, 0},
    {0, 0, 1, 0, 1},
}};
/// For each row, whether a wall lies right of column 1, 2, 3, 4 and 5 of it.
inline constexpr std::array<std::array<bool, YOKO_LINE_MAX - 1>, TATE_LINE_MAX> YOKO_WALL_ARR{{
    {0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0},
    {0, 0, 0, 1, 0},
    {1, 0, 0, 0, 0},
    {0, 0, 1, 1, 0},
    {0, 0, 0, 0, 0},
}};
// clang-format on

/// The moon starts in the lower left corner and goes to the cloud; the dumpling goes to its stand.
inline constexpr Cell YELLOW_FIRST{1, 6}, WHITE_FIRST{1, 3};
inline constexpr Cell YELLOW_GOAL{6, 5}, WHITE_GOAL{3, 5};

/// Whether a wall lies between a cell and its neighbour in that direction. The edge is no wall here.
constexpr bool rootCheck(Cell from, int direction) {
  const Cell to = from.step(direction);
  if (!to.onMaze()) return false;
  const auto index = [](int number) { return static_cast<std::size_t>(number - 1); };
  if (direction == UP || direction == DOWN)
    return TATE_WALL_ARR[index(from.x)][index(std::min(from.y, to.y))];
  return YOKO_WALL_ARR[index(from.y)][index(std::min(from.x, to.x))];
}

/// Where the yellow and the white ball come to rest after a tilt. When both share the line of the roll, the
/// one nearer the edge they roll towards goes first and the other stops behind it.
constexpr std::pair<Cell, Cell> moveCheckBalls(Cell yellow, Cell white, int direction) {
  bool whiteLeads = false;
  if ((direction == UP || direction == DOWN) && yellow.x == white.x)
    whiteLeads = direction == UP ? white.y < yellow.y : white.y > yellow.y;
  if ((direction == LEFT || direction == RIGHT) && yellow.y == white.y)
    whiteLeads = direction == LEFT ? white.x < yellow.x : white.x > yellow.x;
  Cell leader = whiteLeads ? white : yellow, follower = whiteLeads ? yellow : white;
  for (int stayed = 0; stayed < 2;) {
    stayed = 0;
    const Cell nextLeader = leader.step(direction);
    if (rootCheck(leader, direction) || !nextLeader.onMaze()) {
      ++stayed;
    } else {
      leader = nextLeader;
    }
    const Cell nextFollower = follower.step(direction);
    if (rootCheck(follower, direction) || nextFollower == leader || !nextFollower.onMaze()) {
      ++stayed;
    } else {
      follower = nextFollower;
    }
  }
  return whiteLeads ? std::pair{follower, leader} : std::pair{leader, follower};
}

}  // namespace quonta::moonMaze
