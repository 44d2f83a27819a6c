#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// Vector drawing made by code. A fill with alpha 0 draws nothing but is still hit, measured and masks.
class Shape : public DisplayObject {
 public:
  void clear();
  void fill(Outline outline, Rgb color, double fillAlpha = 1);
  /// With round caps and joints.
  void stroke(Outline outline, double thickness, Rgb color, double lineAlpha = 1);
  bool empty() const { return marks_.empty(); }

  Rect boundsUnder(const Matrix& transform) const override;
  bool shapeContains(Point local) const override;
  void collectOutline(Outline& into, const Matrix& transform) const override;
  std::uint64_t contentStamp() const override { return stamp_; }
  void paint(Canvas& canvas, const PaintState& state) const override;

 private:
  struct Mark {
    Outline outline;
    /// 0 for a fill.
    double thickness;
    Rgb color;
    double alpha;
  };

  void addMark(Mark mark);

  std::vector<Mark> marks_;
  std::uint64_t stamp_ = 0;
};

}  // namespace rt
