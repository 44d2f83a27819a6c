#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Canvas.h"

namespace rt {

/// What a display tree shows at one moment, flattened into painting order. It points into the tree, so
/// `paint` is for use before the tree changes; `marks` are plain values and may be kept.
class DrawList {
 public:
  /// One painted leaf. Two marks with the same signature put the same pixels into the same box.
  struct Mark {
    std::uint64_t signature;
    Rect box;
  };

  /// The root is drawn under `matrix` alone, whatever its own place, opacity and visibility.
  DrawList(const DisplayObject& root, const Matrix& matrix, const Rect& area);

  const std::vector<Mark>& marks() const { return marks_; }
  /// Paints what touches `area`; the caller clips the canvas to it.
  void paint(Canvas& canvas, const Rect& area) const;
  /// Tells every leaf that it is on the screen.
  void markShown() const;

 private:
  /// A leaf, or an effect over the nodes that follow it up to `end`.
  struct Node {
    const DisplayObject* leaf = nullptr;
    PaintState state;
    Rect box;
    std::size_t end = 0;
    std::vector<Outline> clips;
    ColorTransform color;
    /// For an effect that tints: what its leaves paint, as one signature.
    std::uint64_t content = 0;
  };
  struct Context {
    PaintState state;
    Rect area;
    std::uint64_t signature = 0;
  };

  void add(const DisplayObject& object, Context context);
  void addContent(const DisplayObject& object, const Context& context);
  std::size_t topmostCover(std::size_t begin, std::size_t end, const Rect& area) const;
  /// Takes from `uncovered` what the node hides completely.
  void takeCovered(std::size_t index, std::vector<Rect>& uncovered) const;
  void paintRange(Canvas& canvas, std::size_t begin, std::size_t end, const Rect& area) const;
  void paintEffect(Canvas& canvas, std::size_t index, std::size_t clip, const Rect& area) const;
  /// Paints a tinted effect from the runtime's cache, where it is kept whole, tinted once.
  void paintTinted(Canvas& canvas, std::size_t index) const;

  std::vector<Node> nodes_;
  std::vector<Mark> marks_;
};

}  // namespace rt
