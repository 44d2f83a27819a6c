#pragma once

#include <cmath>

namespace quonta::Sutility {

/// The absolute value of `x` taken as a 32-bit integer: the fraction is cut and larger values wrap.
inline double single_abs(double x) {
  constexpr double RANGE = 4294967296.0;
  return std::isfinite(x) ? std::abs(std::remainder(std::trunc(x), RANGE)) : 0;
}

}  // namespace quonta::Sutility
