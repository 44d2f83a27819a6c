#pragma once

#include <optional>
#include <vector>

#include "runtime/display/Outline.h"
#include "runtime/render/Image.h"

struct _cairo;

namespace rt {

/// Pixels for layers, kept from one frame to the next while frames keep using them: a layer the size of the
/// screen in every frame of a fade would otherwise be mapped, cleared and given back in each.
class LayerPixels {
 public:
  using Block = std::vector<std::uint32_t, PageAllocator<std::uint32_t>>;

  /// At least `count` transparent pixels.
  Block take(std::size_t count);
  void giveBack(Block block);
  /// Frees what was not taken since the last call.
  void trim();

 private:
  struct Spare {
    Block block;
    bool used;
  };
  std::vector<Spare> spare_;
};

/// The seam to the drawing library. Every operation takes its own matrix into the canvas's pixels.
class Canvas {
 public:
  explicit Canvas(Image& image);
  /// Draws into the image as if its top left pixel lay at `origin` of a larger canvas.
  Canvas(Image& image, Point origin);
  /// Draws into memory laid out like an `Image`'s, with `stride` bytes from row to row.
  Canvas(void* pixels, int width, int height, int stride);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  const Rect& area() const { return area_; }

  void fill(const Outline& outline, const Matrix& matrix, Rgb color, double alpha = 1);
  void stroke(const Outline& outline, const Matrix& matrix, double thickness, Rgb color, double alpha = 1);
  /// An image that is neither scaled nor turned snaps to whole pixels, which is several times faster.
  void drawImage(const Image& image, const Matrix& matrix, double alpha = 1, bool smooth = true);
  /// Where `drawImage` would snap the image's corner to; nothing if it would resample.
  static std::optional<Point> snapped(const Matrix& matrix);

  /// Limits drawing to an outline while it lives. Upright rectangles snap to whole pixels.
  class Clipped {
   public:
    Clipped(Canvas& canvas, const Outline& outline, const Matrix& matrix = {});
    Clipped(const Clipped&) = delete;
    Clipped& operator=(const Clipped&) = delete;
    ~Clipped();

   private:
    Canvas& canvas_;
  };

  /// Tints all that is drawn so far.
  void tint(const ColorTransform& color);

  /// What is drawn between these two is faded and tinted as one picture. Clip first: a layer costs its area.
  /// Layers take their pixels from `pixels` if given, which must outlive them, else from the canvas's own.
  void beginLayer();
  void endLayer(double alpha, const ColorTransform& color);
  void takeLayersFrom(LayerPixels& pixels) { layerPixels_ = &pixels; }

  /// For the runtime's own text, SVG and web drawing.
  _cairo* cairo() { return cairo_; }

 private:
  void trace(const Outline& outline, const Matrix& matrix);

  /// A layer begun, with the context it was begun on.
  struct Layer {
    _cairo* outer;
    LayerPixels::Block pixels;
  };

  Rect area_;
  _cairo* cairo_;
  LayerPixels ownLayerPixels_;
  LayerPixels* layerPixels_ = &ownLayerPixels_;
  /// Innermost last.
  std::vector<Layer> layers_;
};

}  // namespace rt
