#pragma once

#include <cmath>

#include "runtime/Geometry.h"

namespace quonta::Utility {

/// The distance between two points.
inline double _absXY(rt::Point first, rt::Point second) { return rt::distance(first, second); }
/// The distance between two values.
inline double _abs2pt(double a, double b) { return std::abs(a - b); }

}  // namespace quonta::Utility
