#pragma once

#include <array>

/// The island on COMPLETE's globe. Its provinces are numbered row by row, five to a row; colour 1 is the
/// waves, 2 the dots and 3 the stripes.
namespace quonta::island {

inline constexpr int PIECES_MAX = 25;
inline constexpr int PIECES_CHANGE_MAX = 3;

/// The colours at the start, 0 for none. The four given ones force all the others, one province at a time.
// clang-format off
inline constexpr std::array<int, PIECES_MAX> PIECES_START_ARR{
    0, 0, 0, 0, 0,
    0, 1, 0, 0, 0,
    2, 0, 0, 0, 0,
    0, 0, 0, 0, 2,
    0, 0, 0, 3, 0,
};

/// Entry i of both lists is one pair of provinces that share a border in the art.
inline constexpr std::array<int, 51> PIECES_CHACK_1{
     1,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  4,  5,  6,  6,  7,  7,
     8,  8,  8,  9,  9, 10, 10, 11, 11, 12, 12, 12, 13, 13, 14, 14, 14,
    15, 16, 16, 17, 17, 17, 18, 18, 18, 19, 19, 20, 20, 21, 22, 23, 24,
};
inline constexpr std::array<int, 51> PIECES_CHACK_2{
     2,  6,  7,  3,  7,  8,  4,  8,  9,  5,  9, 10, 10,  7, 11,  8, 12,
     9, 12, 13, 10, 14, 14, 15, 12, 16, 13, 16, 17, 14, 18, 15, 18, 19,
    20, 17, 21, 18, 21, 22, 19, 22, 23, 20, 24, 24, 25, 22, 23, 24, 25,
};
// clang-format on

}  // namespace quonta::island
