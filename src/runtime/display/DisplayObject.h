#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Geometry.h"
#include "runtime/Weak.h"
#include "runtime/display/Outline.h"

namespace rt {

class Canvas;
class Container;

/// What a timeline adds to an object's own place, so that keyframes and code never undo each other.
struct Pose {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

/// How a leaf is to be painted, in the pixels of the canvas.
struct PaintState {
  Matrix matrix;
  /// `matrix` without its translation and without what animations added: the scale worth caching.
  Matrix rest;
  double alpha = 1;
};

/// A node of the display list. Its properties are plain fields: the renderer finds out what changed.
class DisplayObject : public Tracked, public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  /// Degrees, clockwise. Neither it nor `alpha` is wrapped or clamped.
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  ColorTransform colorTransform;
  /// False: the object's own art lets the pointer through.
  bool mouseEnabled = true;
  /// In the object's own coordinates. Like a mask, it limits drawing and hits but not bounds.
  std::optional<Outline> clipOutline;

  /// Set by the timeline that placed the object. Off its frames it is as good as absent.
  Pose pose;
  bool onFrame = true;

  Container* parent() const { return parent_; }
  /// Gives the object up; unless someone else owns it too, it is destroyed when the running event ends.
  void removeFromParent();
  /// The names from the root down, for messages.
  std::string path() const;
  /// On the stage, and neither it nor an ancestor hidden.
  bool isShown() const;

  Point position() const { return {x, y}; }
  void setPosition(Point point);
  void setScale(double scale);
  /// From own coordinates to the parent's.
  Matrix matrix() const;
  /// Sets position, scale and rotation at once, as the object's lasting place.
  void setMatrix(const Matrix& matrix);
  /// Art is cached at the scale and angle it was placed with and resampled for any other. This makes the
  /// present ones its place: for a lasting change, not for each frame of an animation.
  void keepSharp() { restMatrix_ = matrix().linear(); }
  const Matrix& restMatrix() const { return restMatrix_; }
  Matrix globalMatrix() const;
  Point localToGlobal(Point point = {}) const { return globalMatrix().apply(point); }
  Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }

  /// Bounds count hidden children and ignore masks.
  Rect localBounds() const { return boundsUnder({}); }
  Rect globalBounds() const { return boundsUnder(globalMatrix()); }
  Rect getBounds(const DisplayObject& space) const;
  /// In the parent's coordinates. The setters scale the object.
  double width() const { return boundsUnder(matrix()).width; }
  double height() const { return boundsUnder(matrix()).height; }
  void setWidth(double width);
  void setHeight(double height);

  /// Has the still art of this object and of all below it drawn on the runtime's workers, at the scales that
  /// it would be shown at in its present place, so that showing it later only blits. Art below a hidden
  /// object counts only if `hiddenToo`. Asking again costs little and asks only for what is missing, once all
  /// of it that is at hand has been kept as if just used. True while some of the art is still to come; false
  /// at once without workers.
  bool drawArtAhead(bool hiddenToo = false) const;

  /// Tests a stage point against the bounding box or the drawn shape, whether or not the object is shown.
  bool hitTestPoint(Point stagePoint, bool byShape = false) const;

  /// Shows the object only inside the mask's shapes and zones (for other art, its bounding box). The mask
  /// stays where it is in the display list but is no longer drawn. Null takes it off.
  void setMask(DisplayObject* mask);
  DisplayObject* mask() const { return mask_.get(); }
  bool isMask() const { return static_cast<bool>(maskOf_); }
  /// The mask's geometry in this object's coordinates.
  std::optional<Outline> maskOutline() const;
  /// Whether the mask and the clip outline let a point in own coordinates through.
  bool unmaskedAt(Point local) const;

  // What each kind of object supplies; all points are in its own coordinates.
  virtual Container* asContainer() { return nullptr; }
  virtual const Container* asContainer() const { return nullptr; }
  virtual Rect boundsUnder(const Matrix& transform) const = 0;
  virtual bool shapeContains(Point local) const = 0;
  virtual void collectOutline(Outline& into, const Matrix& transform) const;
  /// Changes whenever a leaf would paint something else; 0 if it paints nothing.
  virtual std::uint64_t contentStamp() const { return 0; }
  /// How far painting may reach beyond the bounds.
  virtual double paintMargin() const { return 0; }
  /// The canvas pixels that painting covers completely, so that what lies below can be skipped.
  virtual Rect opaqueArea(const PaintState&) const { return {}; }
  virtual void paint(Canvas&, const PaintState&) const {}
  /// Asks for the art to be drawn ahead at the scale of `rest`, as `PaintState::rest`. True while some of it
  /// is not at hand yet.
  virtual bool drawAhead(const Matrix& /*rest*/, bool /*hiddenToo*/) const { return false; }
  /// Tells the raster cache that the leaf is on the screen, so that its raster is not the next to go though
  /// nothing repaints it.
  virtual void markShown(const PaintState&) const {}

 private:
  friend class Container;

  Container* parent_ = nullptr;
  double shear_ = 0;
  Matrix restMatrix_;
  Weak<DisplayObject> mask_;
  Weak<DisplayObject> maskOf_;
};

/// A number that no earlier call returned, for `contentStamp`.
std::uint64_t newStamp();

}  // namespace rt
