/*
 * Does the arithmetic of rectangles and affine transforms. Rectangles are a corner and a size, so
 * their operations work out edges first and turn them back into sizes.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Rect::contains(const Rect& other) const {
  return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x), top = std::max(y, other.y);
  const Rect overlap{left, top, std::min(right(), other.right()) - left,
                     std::min(bottom(), other.bottom()) - top};
  // Rectangles that lie apart give a negative size and ones that only touch give zero; both become
  // the same all-zero rectangle.
  return overlap.empty() ? Rect{} : overlap;
}

Rect Rect::united(const Rect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  const double left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::inflated(double margin) const {
  return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
  const double left = std::floor(x), top = std::floor(y);
  // The size comes from the rounded edges: x 1.5 with width 2 spans 1.5 to 3.5 and becomes 1 to 4,
  // so width 3.
  return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
  if (degrees == 0) return {};
  const double radians = degrees * std::numbers::pi / 180;
  const double cosine = std::cos(radians), sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::fitting(const Rect& from, const Rect& into) {
  if (from.empty()) return {};
  const double scale = std::min(into.width / from.width, into.height / from.height);
  // Fitting 100 x 50 into 200 x 200, both at the origin, scales by 2 and moves the result down by
  // 50.
  const Point offset = into.center() - from.center() * scale;
  return {scale, 0, 0, scale, offset.x, offset.y};
}

Rect Matrix::apply(const Rect& rect) const {
  const Point origin = apply(Point{rect.x, rect.y});
  const Point across{a * rect.width, b * rect.width}, down{c * rect.height, d * rect.height};
  // A side that points left or up pulls the corner along. Turned by 90 degrees, a 10 x 20
  // rectangle at the origin has across (0, 10) and down (-20, 0), so its box starts at x -20 and
  // measures 20 x 10.
  return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
  // An infinity or NaN in the determinant or either shift makes the sum not finite, so one test
  // covers all three.
  return std::abs(determinant()) > 1e-9 && std::isfinite(determinant() + tx + ty);
}

Matrix Matrix::inverted() const {
  if (!invertible()) return {};
  const double det = determinant();
  // The new shift is the inverted linear part applied to the negated old shift.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  const Point origin = outer.apply(Point{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace rt
