/*
 * Keeps an ordered list of marks, fills and strokes alike, and answers painting, bounds, hits and
 * mask outlines by walking it. Painting follows the order of adding, so a later mark covers an
 * earlier one.
 */
#include "runtime/display/Shape.h"

#include <algorithm>

#include "runtime/render/Canvas.h"

namespace rt {

void Shape::clear() {
  marks_.clear();
  stamp_ = 0;
}

void Shape::fill(Outline outline, Rgb color, double fillAlpha) {
  addMark({std::move(outline), 0, color, fillAlpha});
}

void Shape::stroke(Outline outline, double thickness, Rgb color, double lineAlpha) {
  if (thickness > 0) addMark({std::move(outline), thickness, color, lineAlpha});
}

void Shape::addMark(Mark mark) {
  if (mark.outline.empty()) return;
  // An invisible mark changes no pixel, so the stamp stays as it was, although bounds and hits now
  // count the mark.
  if (mark.alpha > 0) stamp_ = newStamp();
  marks_.push_back(std::move(mark));
}

Rect Shape::boundsUnder(const Matrix& transform) const {
  Rect bounds;
  // Half of a line's thickness lies outside its outline: a stroke 10 thick along x 0 to 100 spans
  // -5 to 105.
  for (const Mark& mark : marks_) bounds = bounds.united(mark.outline.bounds().inflated(mark.thickness / 2));
  return transform.apply(bounds);
}

bool Shape::shapeContains(Point local) const {
  return std::ranges::any_of(marks_, [local](const Mark& mark) {
    return mark.thickness > 0 ? mark.outline.distanceTo(local) <= mark.thickness / 2
                              : mark.outline.contains(local);
  });
}

void Shape::collectOutline(Outline& into, const Matrix& transform) const {
  for (const Mark& mark : marks_) {
    // Strokes are left out: only filled areas are handed on.
    if (mark.thickness == 0) into.append(mark.outline, transform);
  }
}

void Shape::paint(Canvas& canvas, const PaintState& state) const {
  for (const Mark& mark : marks_) {
    if (mark.thickness > 0) {
      canvas.stroke(mark.outline, state.matrix, mark.thickness, mark.color, mark.alpha * state.alpha);
    } else {
      canvas.fill(mark.outline, state.matrix, mark.color, mark.alpha * state.alpha);
    }
  }
}

}  // namespace rt
