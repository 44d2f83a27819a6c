/*
 * Turns SVG text and shape elements into matrices and outlines. Transforms are multiplied up step
 * by step, while a path is consumed from the front by a reader that carries the pen, the origin
 * for relative coordinates and the last control point from one segment to the next. Circles,
 * ellipses and rectangles are built directly; polygons are rewritten as path data and take the
 * same way as paths.
 */
#include "runtime/clip/SvgGeometry.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "runtime/Error.h"
#include "runtime/clip/Words.h"

namespace rt {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;

Matrix transformStep(std::string_view name, const std::vector<double>& v) {
  const auto count = v.size();
  if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && (count == 1 || count == 2))
    return Matrix::translation(v[0], count == 2 ? v[1] : 0);
  // A single number is both first and last, so it scales both axes.
  if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], v.back());
  if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
  if (name == "rotate" && count == 3) {
    // The rightmost matrix acts first: the pivot goes to the origin, the turn is made, and the
    // pivot goes back. "rotate(90 10 0)" thus leaves (10, 0) in place.
    return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
  }
  if (name == "skewX" && count == 1) return {1, 0, std::tan(v[0] * DEGREE), 1, 0, 0};
  if (name == "skewY" && count == 1) return {1, std::tan(v[0] * DEGREE), 0, 1, 0, 0};
  throw Error("the transform \"" + std::string(name) + "\" is not understood");
}

/// SVG gives an arc by its ends; an outline wants its centre and angles.
void arcTo(Outline& outline, Point radii, double tilt, bool large, bool clockwise, Point end) {
  const Point start = outline.pen();
  // A zero radius would make the matrix below impossible to invert, and equal ends would divide by
  // a zero chord.
  if (radii.x == 0 || radii.y == 0 || start == end) {
    outline.lineTo(end);
    return;
  }
  // The ellipse is treated as a unit circle seen through this matrix. In circle space, with the
  // chord's middle as origin, the arc runs from `-half` to `half`.
  const Matrix fromCircle = Matrix::rotation(tilt) * Matrix::scaling(std::abs(radii.x), std::abs(radii.y));
  const Point half = fromCircle.inverted().apply((end - start) * 0.5);
  // Radii too small to span the chord grow until they just do; `rise` is then 0 and the centre
  // lies in the chord's middle.
  const double halfChord = distance({}, half), radius = std::max(1.0, halfChord);
  // The centre's distance from the chord, as a multiple of `half` turned by a right angle; the
  // sign picks one of the two possible centres. From (0, 0) to (10, 0) with radii 10, `half` is
  // (0.5, 0) and `rise` is 1.73 either way, so the centre is at (0, 0.87) or (0, -0.87).
  const double rise =
      std::sqrt(radius * radius - halfChord * halfChord) / halfChord * (large == clockwise ? -1 : 1);
  const Point center{-half.y * rise, half.x * rise};
  const auto angleOf = [&](Point p) { return std::atan2(p.y - center.y, p.x - center.x) / DEGREE; };
  double sweep = angleOf(half) - angleOf(half * -1);
  // The difference of two angles may run the wrong way round. For the large clockwise arc of that
  // example the angles are 120 and 60, so -60 becomes 300.
  if (clockwise != (sweep > 0)) sweep += clockwise ? 360 : -360;
  outline.arc((start + end) * 0.5 + fromCircle.apply(center), std::abs(radii.x) * radius,
              std::abs(radii.y) * radius, angleOf(half * -1), sweep, tilt);
}

// Reads path data in one pass. It keeps a view, so the text must outlive the reader.
class PathReader {
 public:
  explicit PathReader(std::string_view data) : rest_(data) {}

  Outline read() {
    // Zero stands for no command, so data that starts with a number ends in the error of
    // `segment`. "M0 0 10 0 0 10" moves once and draws two lines.
    char command = 0;
    while (skipSeparators(rest_)) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
        command = rest_.front();
        rest_.remove_prefix(1);
      }
      // Taken anew for each repetition, as relative coordinates count from where the previous
      // segment ended. All points within one segment share this origin.
      origin_ = std::islower(command) ? outline_.pen() : Point{};
      segment(static_cast<char>(std::toupper(command)));
      // Further coordinates repeat the command, except that they continue a move as lines and cannot follow a
      // close.
      if (command == 'M' || command == 'm') --command;
      if (command == 'Z' || command == 'z') command = 0;
    }
    return outline_;
  }

 private:
  Point pair() { return {takeNumber(rest_), takeNumber(rest_)}; }
  Point point() { return origin_ + pair(); }

  /// Flags need no separator: "a1 1 0 011 1" holds two.
  bool flag() {
    // Exactly one character is taken; `takeNumber` would swallow "011" whole.
    if (!skipSeparators(rest_)) throw Error("an arc is cut short");
    const bool set = rest_.front() == '1';
    rest_.remove_prefix(1);
    return set;
  }

  void segment(char command) {
    const Point pen = outline_.pen();
    // The last control point reflected through the pen: pen (10, 0) and control (8, -2) give (12,
    // 2). Without one it is the pen itself. It is computed before the reset, which keeps a control
    // point from reaching beyond the next segment.
    const Point mirrored = pen + (pen - lastControl_.value_or(pen));
    lastControl_.reset();
    switch (command) {
      case 'M': outline_.moveTo(point()); break;
      case 'L': outline_.lineTo(point()); break;
      case 'H': outline_.lineTo({origin_.x + takeNumber(rest_), pen.y}); break;
      case 'V': outline_.lineTo({pen.x, origin_.y + takeNumber(rest_)}); break;
      case 'Z': outline_.close(); break;
      case 'C':
      case 'S': {
        // Reading consumes text, so no call may have two arguments that read: their order of
        // evaluation would be open.
        const Point first = command == 'C' ? point() : mirrored;
        lastControl_ = point();
        outline_.cubicTo(first, *lastControl_, point());
        break;
      }
      case 'Q':
      case 'T':
        lastControl_ = command == 'Q' ? point() : mirrored;
        outline_.curveTo(*lastControl_, point());
        break;
      case 'A': {
        const Point radii = pair();
        const double tilt = takeNumber(rest_);
        const bool large = flag(), clockwise = flag();
        arcTo(outline_, radii, tilt, large, clockwise, point());
        break;
      }
      default: throw Error("a path is not understood at \"" + std::string(rest_.substr(0, 20)) + "\"");
    }
  }

  std::string_view rest_;
  Outline outline_;
  Point origin_;
  std::optional<Point> lastControl_;
};

// An absent attribute counts as 0; one with a unit, such as "10px", throws.
double numberOf(pugi::xml_node element, const char* attribute) {
  return toNumber(element.attribute(attribute).as_string("0"));
}

}  // namespace

Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  while (skipSeparators(text)) {
    const auto open = text.find('('), close = text.find(')');
    // Leading separators are already gone, so a bracket that is not at 0 has a word before it and
    // `front` is valid below.
    if (close == std::string_view::npos || open == 0 || open > close) throw Error("a transform is malformed");
    const auto name = splitWords(text.substr(0, open)).front();
    // Later steps go on the right and so act first: "translate(10 0) scale(2)" takes (1, 0) to
    // (12, 0).
    matrix = matrix * transformStep(name, toNumbers(text.substr(open + 1, close - open - 1)));
    text.remove_prefix(close + 1);
  }
  return matrix;
}

Outline parsePath(std::string_view data) { return PathReader(data).read(); }

Outline outlineOf(pugi::xml_node shape) {
  const std::string_view kind = shape.name();
  const auto number = [shape](const char* attribute) { return numberOf(shape, attribute); };
  if (kind == "rect")
    return Outline::rectangle({number("x"), number("y"), number("width"), number("height")}, number("rx"));
  if (kind == "circle") return Outline::ellipse({number("cx"), number("cy")}, number("r"), number("r"));
  if (kind == "ellipse") return Outline::ellipse({number("cx"), number("cy")}, number("rx"), number("ry"));
  if (kind == "path") return parsePath(shape.attribute("d").value());
  // The first pair becomes the move and the others repeat it as lines.
  if (kind == "polygon") return parsePath(std::string("M") + shape.attribute("points").value() + "Z");
  throw Error("<" + std::string(kind) + "> cannot be a zone or a mask");
}

Matrix placeOf(pugi::xml_node element) {
  const Matrix transform = parseTransform(element.attribute("transform").value());
  if (std::string_view(element.name()) != "use") return transform;
  // The offset acts before the transform: with x 10 and "rotate(90)", the origin lands on (0, 10).
  return transform * Matrix::translation(numberOf(element, "x"), numberOf(element, "y"));
}

}  // namespace rt
