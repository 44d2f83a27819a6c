#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "runtime/Runtime.h"
#include "runtime/render/RasterCache.h"

namespace rt {

std::uint64_t newStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

std::string DisplayObject::path() const {
  const std::string above = parent_ ? parent_->path() : "";
  return above.empty() || name.empty() ? above + name : above + "." + name;
}

bool DisplayObject::isShown() const {
  return visible && onFrame && (parent_ ? parent_->isShown() : this == &runtime().stage);
}

void DisplayObject::setPosition(Point point) {
  x = point.x;
  y = point.y;
}

void DisplayObject::setScale(double scale) { scaleX = scaleY = scale; }

Matrix DisplayObject::matrix() const {
  const double across = scaleX * pose.scaleX, down = scaleY * pose.scaleY;
  Matrix result = Matrix::rotation(rotation + pose.rotation) * Matrix{across, 0, shear_ * down, down, 0, 0};
  result.tx = x + pose.x;
  result.ty = y + pose.y;
  return result;
}

void DisplayObject::setMatrix(const Matrix& matrix) {
  setPosition({matrix.tx, matrix.ty});
  // A mirror image reads more naturally as a negative scale than as a half turn.
  const double sign = matrix.determinant() < 0 && matrix.a < 0 ? -1 : 1;
  scaleX = sign * std::hypot(matrix.a, matrix.b);
  rotation = std::atan2(sign * matrix.b, sign * matrix.a) * 180 / std::numbers::pi;
  const Matrix unturned = Matrix::rotation(-rotation) * matrix.linear();
  scaleY = unturned.d;
  shear_ = scaleY != 0 ? unturned.c / scaleY : 0;
  restMatrix_ = matrix.linear();
}

Matrix DisplayObject::globalMatrix() const { return parent_ ? parent_->globalMatrix() * matrix() : matrix(); }

bool DisplayObject::drawArtAhead(bool hiddenToo) const {
  RasterCache& rasters = runtime().rasters();
  if (!rasters.drawsAhead()) return false;
  // As the draw list composes it, from the root down; the root's own place does not count.
  Matrix rest;
  for (const DisplayObject* object = this; object->parent_; object = object->parent_)
    rest = object->restMatrix_ * rest;
  const double density = runtime().stage.density;
  const Matrix scale = Matrix::scaling(density, density) * rest;
  // What of it is at hand is kept first: the room that a missing piece makes would otherwise be taken from
  // the rest, drawn ahead long before and so the first to go.
  return rasters.keepingFirst([&] { return drawAhead(scale, hiddenToo); });
}

Rect DisplayObject::getBounds(const DisplayObject& space) const {
  // Going up only as far as needed keeps the result exact, and defined under a collapsed ancestor.
  Matrix toSpace;
  for (const DisplayObject* object = this; object; object = object->parent_) {
    if (object == &space) return boundsUnder(toSpace);
    toSpace = object->matrix() * toSpace;
  }
  return boundsUnder(space.globalMatrix().inverted() * toSpace);
}

void DisplayObject::setWidth(double width) {
  if (const double own = localBounds().width; own > 0) scaleX = width / own;
}

void DisplayObject::setHeight(double height) {
  if (const double own = localBounds().height; own > 0) scaleY = height / own;
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool byShape) const {
  if (!byShape) return globalBounds().contains(stagePoint);
  const Point local = globalToLocal(stagePoint);
  return globalMatrix().invertible() && unmaskedAt(local) && shapeContains(local);
}

void DisplayObject::setMask(DisplayObject* mask) {
  if (mask_) mask_->maskOf_.reset();
  mask_.reset();
  if (!mask) return;
  mask_ = *mask;
  mask->maskOf_ = *this;
}

std::optional<Outline> DisplayObject::maskOutline() const {
  if (!mask_) return std::nullopt;
  Outline outline;
  mask_->collectOutline(outline, globalMatrix().inverted() * mask_->globalMatrix());
  return outline;
}

bool DisplayObject::unmaskedAt(Point local) const {
  return (!clipOutline || clipOutline->contains(local)) && (!mask_ || maskOutline()->contains(local));
}

void DisplayObject::collectOutline(Outline& into, const Matrix& transform) const {
  into.append(Outline::rectangle(localBounds()), transform);
}

}  // namespace rt
