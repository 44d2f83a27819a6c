#pragma once

#include <vector>

#include "runtime/Geometry.h"

namespace rt {

/// Vector geometry. Curves are flattened as they are added; filling and hit tests use the non-zero rule.
class Outline {
 public:
  struct Contour {
    std::vector<Point> points;
    bool closed = false;
  };

  static Outline rectangle(const Rect& rect, double cornerRadius = 0);
  static Outline ellipse(Point center, double radiusX, double radiusY);
  static Outline polygon(std::vector<Point> corners);

  Outline& moveTo(Point point);
  Outline& lineTo(Point point);
  Outline& curveTo(Point control, Point end);
  Outline& cubicTo(Point control1, Point control2, Point end);
  /// Continues along an ellipse turned by `tilt`; all angles are in degrees, clockwise from the x axis.
  Outline& arc(Point center, double radiusX, double radiusY, double start, double sweep, double tilt = 0);
  Outline& close();
  Outline& append(const Outline& other, const Matrix& transform = {});

  const std::vector<Contour>& contours() const { return contours_; }
  bool empty() const { return contours_.empty(); }
  /// Where the next segment starts.
  Point pen() const;
  Rect bounds() const;
  bool contains(Point point) const;
  /// The distance from a point to the nearest drawn segment.
  double distanceTo(Point point) const;

 private:
  std::vector<Contour> contours_;
};

}  // namespace rt
