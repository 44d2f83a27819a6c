/*
 * Stores shapes as contours of straight segments. Curves and arcs are cut into chords as they are
 * added, all through `lineTo`, so bounds, hit and distance tests deal with points and segments
 * alone. Building continues from `pen`, and each contour starts with at least one point, which the
 * tests rely on when they read its first or last.
 */
#include "runtime/display/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace rt {

namespace {

constexpr int CURVE_SEGMENTS = 16;
constexpr double DEGREES_PER_SEGMENT = 4;

double distanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from, offset = point - from;
  const double lengthSquared = along.x * along.x + along.y * along.y;
  // The nearest spot is the projection, held to the segment: from (0,0) to (10,0), the point
  // (13,4) gives a share of 1.3, clamped to 1, hence a distance of 5. A segment of no length uses
  // its start.
  const double share = lengthSquared > 0 ? (offset.x * along.x + offset.y * along.y) / lengthSquared : 0;
  return distance(point, from + along * std::clamp(share, 0.0, 1.0));
}

}  // namespace

Outline Outline::rectangle(const Rect& rect, double cornerRadius) {
  // A 100 by 20 rectangle allows a radius of at most 10, so that neighbouring corners do not
  // overlap.
  const double r = std::min({cornerRadius, rect.width / 2, rect.height / 2});
  if (r <= 0) {
    return polygon(
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}});
  }
  const Rect inner = rect.inflated(-r);
  Outline outline;
  outline.arc({inner.x, inner.y}, r, r, 180, 90).arc({inner.right(), inner.y}, r, r, 270, 90);
  outline.arc({inner.right(), inner.bottom()}, r, r, 0, 90).arc({inner.x, inner.bottom()}, r, r, 90, 90);
  return outline.close();
}

Outline Outline::ellipse(Point center, double radiusX, double radiusY) {
  return Outline().arc(center, radiusX, radiusY, 0, 360).close();
}

Outline Outline::polygon(std::vector<Point> corners) {
  Outline outline;
  if (!corners.empty()) outline.contours_.push_back({std::move(corners), true});
  return outline;
}

Point Outline::pen() const {
  if (empty()) return {};
  const Contour& last = contours_.back();
  return last.closed ? last.points.front() : last.points.back();
}

Outline& Outline::moveTo(Point point) {
  contours_.push_back({{point}});
  return *this;
}

Outline& Outline::lineTo(Point point) {
  if (empty()) return moveTo(point);
  // A closed contour takes no more points; the next line opens a new one at its starting point.
  if (contours_.back().closed) moveTo(pen());
  contours_.back().points.push_back(point);
  return *this;
}

Outline& Outline::curveTo(Point control, Point end) {
  const Point start = pen();
  // Raises the quadratic curve to the same curve in cubic form: start 0, control 30 and end 60
  // give controls at 20 and 40.
  return cubicTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

Outline& Outline::cubicTo(Point control1, Point control2, Point end) {
  const Point start = pen();
  for (int i = 1; i <= CURVE_SEGMENTS; ++i) {
    const double t = static_cast<double>(i) / CURVE_SEGMENTS, u = 1 - t;
    lineTo(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t));
  }
  return *this;
}

Outline& Outline::arc(Point center, double radiusX, double radiusY, double start, double sweep, double tilt) {
  // A quarter turn gives 22.5, rounded up to 23 chords. Even a zero sweep keeps one, so the
  // division below holds.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / DEGREES_PER_SEGMENT)));
  const Matrix turn = Matrix::rotation(tilt);
  for (int i = 0; i <= segments; ++i) {
    const double angle = (start + sweep * i / segments) * std::numbers::pi / 180;
    lineTo(center + turn.apply(Point{radiusX * std::cos(angle), radiusY * std::sin(angle)}));
  }
  return *this;
}

Outline& Outline::close() {
  if (!empty()) contours_.back().closed = true;
  return *this;
}

Outline& Outline::append(const Outline& other, const Matrix& transform) {
  for (Contour contour : other.contours_) {
    for (Point& point : contour.points) point = transform.apply(point);
    contours_.push_back(std::move(contour));
  }
  return *this;
}

Rect Outline::bounds() const {
  if (empty()) return {};
  Point low = contours_.front().points.front(), high = low;
  for (const Contour& contour : contours_) {
    for (const Point point : contour.points) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Outline::contains(Point point) const {
  int winding = 0;
  for (const Contour& contour : contours_) {
    Point from = contour.points.back();
    for (const Point to : contour.points) {
      // Counts the edges that cross a ray to the right, signed by direction; contours in opposite
      // directions cancel and leave a hole. Using `<=` for both ends keeps the count right for a
      // ray through a corner and skips level edges, which would divide by zero.
      if ((from.y <= point.y) != (to.y <= point.y)) {
        const double crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
      }
      from = to;
    }
  }
  return winding != 0;
}

double Outline::distanceTo(Point point) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (const Contour& contour : contours_) {
    // An open contour starts at its own first point, so no closing edge is measured; a lone point
    // still counts.
    Point from = contour.closed ? contour.points.back() : contour.points.front();
    for (const Point to : contour.points) {
      nearest = std::min(nearest, distanceToSegment(point, from, to));
      from = to;
    }
  }
  return nearest;
}

}  // namespace rt
