#pragma once

#include <string_view>
#include <vector>

#include "runtime/Signal.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Clip;
class TextField;

struct PointerEvent {
  /// The innermost pointer-aware object under the pointer; for a roll-out or roll-over, the object concerned.
  Weak<Container> target;
  Point stage;
  /// In the target's coordinates.
  Point local;
};

/// An object with children, and the only kind that the pointer can target. It owns its children.
class Container : public DisplayObject {
 public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;

  ~Container() override;

  /// False: the container itself is the target wherever its children are hit.
  bool mouseChildren = true;
  /// True: never a target itself. Its art counts as its parent's, as in an unnamed group of a clip file.
  bool passive = false;
  /// If set, the container is hit exactly where this object's shape lies, even when that one is hidden.
  Weak<DisplayObject> hitArea;

  /// Presses, releases and moves bubble from the target up to the stage.
  Signal<const PointerEvent&> onPress, onRelease, onMove;
  /// The pointer entered or left the container together with all its children.
  Signal<const PointerEvent&> onRollOver, onRollOut;

  /// Bottom first. Copy the list before a walk that adds or removes children.
  const Children& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  /// -1 if it is not a child.
  int getChildIndex(const DisplayObject& child) const;
  /// True for the container itself and for anything below it.
  bool contains(const DisplayObject& object) const;

  /// Creates a child on top of the others.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(child);
    return *child;
  }
  /// Takes the object from its former parent, if it has one.
  void addChild(std::shared_ptr<DisplayObject> child);
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  void setChildIndex(DisplayObject& child, int index);
  void raise(DisplayObject& child) { setChildIndex(child, numChildren() - 1); }
  /// Does nothing if it is not a child. A removed object lives until the running event ends.
  void removeChild(DisplayObject& child);
  void removeChildren();

  /// The named child, or the one at a path such as "_dialogMC._closeBtn"; null if there is none.
  DisplayObject* find(std::string_view path) const;
  /// The same, but a child that is missing or of another class is an `Error` that names it and the clip.
  template <class T = Clip>
  T& child(std::string_view path) const {
    if (auto* found = dynamic_cast<T*>(find(path))) return *found;
    failChild(path);
  }
  TextField& field(std::string_view path) const;

  Container* asContainer() override { return this; }
  const Container* asContainer() const override { return this; }
  Rect boundsUnder(const Matrix& transform) const override;
  bool shapeContains(Point local) const override;
  void collectOutline(Outline& into, const Matrix& transform) const override;
  bool drawAhead(const Matrix& rest, bool hiddenToo) const override;

 protected:
  /// What messages call this object.
  virtual std::string describe() const { return path(); }

 private:
  DisplayObject* findChild(std::string_view childName) const;
  [[noreturn]] void failChild(std::string_view childPath) const;

  Children children_;
};

}  // namespace rt
