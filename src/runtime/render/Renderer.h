#pragma once

#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/render/DrawList.h"

namespace rt {

/// Keeps one surface up to date with the stage by repainting only what changed since its last call.
class Renderer {
 public:
  /// From stage units to the pixels of a surface: the stage's view area, as large as fits, centred.
  static Matrix viewMatrix(const Stage& stage, const Rect& surface);

  /// Returns the rectangles it repainted, on whole pixels; none if nothing changed.
  std::vector<Rect> render(Stage& stage, Canvas& canvas);
  /// The surface lost its pixels: the next call paints all of it.
  void invalidate() { surface_ = {}; }

 private:
  Rect surface_;
  std::vector<DrawList::Mark> shown_;
  LayerPixels layerPixels_;
};

}  // namespace rt
