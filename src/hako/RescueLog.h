#pragma once

#include <array>
#include <vector>

/// EIYU's block of flats and the notebook that its firefighter kept on the night of the fire. Rooms are
/// numbered floor by floor from the top, four to a floor, left to right.
namespace quonta::rescue {

inline constexpr int BUTTON_MAX = 16;
inline constexpr int FLOORS = 4;

/// 1 for a room that somebody was carried out of: its shutter must be raised.
// clang-format off
inline constexpr std::array<int, BUTTON_MAX> BUTTON_ANS_ARR{
    1, 0, 1, 1,
    0, 0, 1, 1,
    0, 1, 0, 1,
    0, 1, 1, 0,
};
// clang-format on

/// What the notebook says: for each floor from the top, and for each stair from the left, the lengths of the
/// runs of neighbouring rooms with somebody in them.
inline const std::array<std::vector<int>, FLOORS> FLOOR_RUNS{{{1, 2}, {2}, {1, 1}, {2}}};
inline const std::array<std::vector<int>, FLOORS> STAIR_RUNS{{{1}, {2}, {2, 1}, {3}}};
/// The floor that he wrote out room by room.
inline constexpr int WORKED_FLOOR = 1;

}  // namespace quonta::rescue
