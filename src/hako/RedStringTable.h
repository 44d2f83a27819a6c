#pragma once

#include <array>

/// The cord on REDSTRING's heart: nine brass studs, numbered from the top left, and the sixteen lengths of
/// cord between them. Studs 1 and 4 hold three lengths each and all the others an even number, so one walk
/// over every length must run from one of those two to the other.
namespace quonta::redstring {

inline constexpr int KANAGU_MAX = 9;
inline constexpr int STRING_MAX = 16;

/// Length k joins stud CHECK_LINE_NO_TATE[k], the lower number, and stud CHECK_LINE_NO_YOKO[k]. Each length
/// is drawn in the art as "_lineMC" + the two numbers, such as "_lineMC1_2".
// clang-format off
inline constexpr std::array<int, STRING_MAX> CHECK_LINE_NO_TATE{1, 1, 1, 2, 2, 2, 3, 4, 4, 5, 5, 5, 6, 7, 7, 8};
inline constexpr std::array<int, STRING_MAX> CHECK_LINE_NO_YOKO{2, 4, 5, 3, 5, 6, 6, 5, 7, 6, 7, 8, 8, 8, 9, 9};
// clang-format on

}  // namespace quonta::redstring
