#pragma once

#include <cstdint>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(Point, Point) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

double distance(Point a, Point b);

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool contains(const Rect& other) const;
  bool intersects(const Rect& other) const { return !intersection(other).empty(); }
  Rect intersection(const Rect& other) const;
  /// An empty rectangle adds nothing, wherever it lies.
  Rect united(const Rect& other) const;
  Rect inflated(double margin) const;
  /// The smallest rectangle on whole numbers that holds this one.
  Rect roundedOut() const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Clockwise on the screen.
  static Matrix rotation(double degrees);
  /// Scales `from` evenly to the largest size that fits into `into`, and centres it there.
  static Matrix fitting(const Rect& from, const Rect& into);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The bounding box of the transformed rectangle.
  Rect apply(const Rect& rect) const;
  double determinant() const { return a * d - b * c; }
  bool invertible() const;
  /// The identity if there is no inverse.
  Matrix inverted() const;
  Matrix linear() const { return {a, b, c, d, 0, 0}; }

  /// `outer * inner` applies `inner` first.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner);
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// Each channel becomes channel × multiplier + offset, on a scale of 0 to 255. Opacity is not part of it.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0;

  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
