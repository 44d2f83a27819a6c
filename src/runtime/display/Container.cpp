/*
 * Keeps a list of owned children in step with their raw `parent_` pointers, so a change to one is
 * paired with a change to the other. The geometry, hit and draw-ahead calls recurse over that
 * list, handing each child a matrix or point carried over into its terms, while lookups resolve
 * dotted names downwards.
 */
#include "runtime/display/Container.h"

#include <algorithm>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace rt {

// Children that someone else still owns outlive the container and must not keep a dangling parent.
Container::~Container() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
  const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Container::contains(const DisplayObject& object) const {
  return &object == this || (object.parent_ && contains(*object.parent_));
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
  addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  // Leaving the old list first makes the index count without the child: in A, B, C, moving A to 2
  // leaves B, C and gives B, C, A. The clamp below also serves `addChild` on a present child,
  // whose count was read before the removal.
  if (child->parent_) std::erase(child->parent_->children_, child);
  child->parent_ = this;
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Container::setChildIndex(DisplayObject& child, int index) {
  if (child.parent_ != this) throw Error(child.path() + " is no child of " + describe());
  addChildAt(child.shared_from_this(), index);
}

void Container::removeChild(DisplayObject& child) {
  const int index = getChildIndex(child);
  if (index < 0) return;
  child.parent_ = nullptr;
  // `retire` takes over the owning pointer, so only an emptied slot is left to erase.
  runtime().loop.retire(std::move(children_[index]));
  children_.erase(children_.begin() + index);
}

void Container::removeChildren() {
  while (!children_.empty()) removeChild(*children_.front());
}

DisplayObject* Container::findChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  // Unnamed groups only carry a mask or an animation: what they hold counts as ours.
  for (const auto& child : children_) {
    const Container* group = child->asContainer();
    // Named containers are skipped: their contents need a path. Direct children were tried first,
    // so they win over grouped ones of the same name.
    if (!group || !group->name.empty()) continue;
    if (auto* found = group->findChild(childName)) return found;
  }
  return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
  const auto dot = path.find('.');
  DisplayObject* first = findChild(path.substr(0, dot));
  if (!first || dot == std::string_view::npos) return first;
  const Container* next = first->asContainer();
  return next ? next->find(path.substr(dot + 1)) : nullptr;
}

TextField& Container::field(std::string_view path) const { return child<TextField>(path); }

void Container::failChild(std::string_view childPath) const {
  throw Error(describe() + ": the child " + std::string(childPath) +
              (find(childPath) ? " is of the wrong kind" : " is missing"));
}

Rect Container::boundsUnder(const Matrix& transform) const {
  Rect bounds;
  for (const auto& child : children_) {
    if (child->onFrame) bounds = bounds.united(child->boundsUnder(transform * child->matrix()));
  }
  return bounds;
}

bool Container::shapeContains(Point local) const {
  return std::ranges::any_of(children_, [local](const auto& child) {
    const Matrix toParent = child->matrix();
    if (!child->visible || !child->onFrame || child->isMask() || !toParent.invertible()) return false;
    // A child at x 100 with scale 2 gets a point at 130 as 15. One scaled to zero has no inverse
    // and was ruled out above.
    const Point inside = toParent.inverted().apply(local);
    return child->unmaskedAt(inside) && child->shapeContains(inside);
  });
}

void Container::collectOutline(Outline& into, const Matrix& transform) const {
  for (const auto& child : children_) {
    if (child->onFrame) child->collectOutline(into, transform * child->matrix());
  }
}

bool Container::drawAhead(const Matrix& rest, bool hiddenToo) const {
  bool toCome = false;
  for (const auto& child : children_) {
    const bool shown = child->visible && child->onFrame;
    // The call below stands before `|| toCome`, so that one child with art still to come does not
    // keep the rest from being asked.
    if (!child->isMask() && (shown || hiddenToo))
      toCome = child->drawAhead(rest * child->restMatrix(), hiddenToo) || toCome;
  }
  return toCome;
}

}  // namespace rt
