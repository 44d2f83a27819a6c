/*
 * Draws outlines and images into plain pixel memory through a Cairo context. Each operation sets
 * the matrix and source it needs, so none relies on what the one before left behind; only the clip
 * carries over, held by `Clipped` objects. A layer swaps in a second context over pooled pixels,
 * and ending it paints those pixels onto the outer context and returns them to the pool. Layers
 * and clips must therefore be closed in the reverse order of their opening.
 */
#include "runtime/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "runtime/render/Cairo.h"

namespace rt {

namespace {

/// Below this scale bilinear sampling skips pixels and glitters; the better filter is slow, but the result
/// small.
constexpr double BOX_FILTER_BELOW = 0.55;
constexpr double BOX_FILTER_AREA = 320 * 320;

cairo_filter_t filterFor(const Image& image, const Matrix& matrix) {
  // The determinant is the scale of areas, its root the mean scale of lengths. An image of 1000 by
  // 1000 at a quarter of its size covers 62500 pixels and gets the better filter; at half its size
  // it covers 250000 and stays bilinear.
  const double areaScale = std::abs(matrix.determinant());
  const bool small = areaScale * image.width() * image.height() < BOX_FILTER_AREA;
  return small && std::sqrt(areaScale) < BOX_FILTER_BELOW ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

bool isUprightRectangle(const Outline& outline, const Matrix& matrix) {
  if (matrix.b != 0 || matrix.c != 0 || outline.contours().size() != 1) return false;
  const auto& p = outline.contours().front().points;
  return p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
}

void tintSurface(cairo_surface_t* surface, const ColorTransform& color) {
  // Fixed point with 256 for 1. Offsets count in levels of 255, so an offset of 255 also becomes
  // 256 and adds the pixel's whole alpha.
  const auto fixed = [](double multiplier, double offset) {
    return std::pair{static_cast<int>(std::lround(multiplier * 256)),
                     static_cast<int>(std::lround(offset * 256 / 255))};
  };
  // In the order of the bits: index 0 is blue, the lowest byte of a pixel.
  const std::array channels{fixed(color.blueMultiplier, color.blueOffset),
                            fixed(color.greenMultiplier, color.greenOffset),
                            fixed(color.redMultiplier, color.redOffset)};
  cairo_surface_flush(surface);
  auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int count = cairo_image_surface_get_height(surface) * cairo_image_surface_get_stride(surface) / 4;
  for (std::uint32_t& value : std::span(pixel, count)) {
    const int alpha = static_cast<int>(value >> 24);
    if (alpha == 0) continue;
    const auto channel = [&](int index) {
      const int level = static_cast<int>(value >> (8 * index) & 255);
      // Colours are multiplied by alpha, so the offset is scaled by it and the result may not
      // exceed it. With multiplier 0.5 and offset 51, level 100 at alpha 200 gives (100 * 128 +
      // 200 * 51) >> 8 = 89.
      const int changed = (level * channels[index].first + alpha * channels[index].second) >> 8;
      return static_cast<std::uint32_t>(std::clamp(changed, 0, alpha)) << (8 * index);
    };
    value = (value & 0xff000000) | channel(0) | channel(1) | channel(2);
  }
  cairo_surface_mark_dirty(surface);
}

_cairo* newContext(void* pixels, int width, int height, int stride) {
  const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                            CAIRO_FORMAT_ARGB32, width, height, stride));
  // The context holds its own reference to the surface, which thus outlives the local owner. The
  // pixels still belong to the caller.
  cairo_t* cairo = cairo_create(surface.get());
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  return cairo;
}

}  // namespace

LayerPixels::Block LayerPixels::take(std::size_t count) {
  const auto fits = [count](const Spare& spare) { return spare.block.size() >= count; };
  auto best = spare_.end();
  for (auto spare = spare_.begin(); spare != spare_.end(); ++spare) {
    if (fits(*spare) && (best == spare_.end() || spare->block.size() < best->block.size())) best = spare;
  }
  if (best == spare_.end()) {
    // None is large enough: the largest gives way to the new one, so that no more are kept than layers are
    // ever open at once.
    const auto largest =
        std::ranges::max_element(spare_, {}, [](const Spare& spare) { return spare.block.size(); });
    if (largest != spare_.end()) spare_.erase(largest);
    return Block(count);
  }
  Block block = std::move(best->block);
  spare_.erase(best);
  // Only the part asked for is cleared; a larger block keeps old pixels beyond it.
  std::fill_n(block.begin(), count, 0);
  return block;
}

void LayerPixels::giveBack(Block block) { spare_.push_back({std::move(block), true}); }

// A block given back survives the next call, which clears its mark, and goes at the one after
// unless it was taken and given back in between. Blocks in use are not in the list and are not
// affected.
void LayerPixels::trim() {
  std::erase_if(spare_, [](const Spare& spare) { return !spare.used; });
  for (Spare& spare : spare_) spare.used = false;
}

Canvas::Canvas(Image& image)
    : Canvas(image.pixels().data(), image.width(), image.height(), image.width() * 4) {}

Canvas::Canvas(void* pixels, int width, int height, int stride)
    : area_{0, 0, static_cast<double>(width), static_cast<double>(height)},
      cairo_(newContext(pixels, width, height, stride)) {}

Canvas::Canvas(Image& image, Point origin) : Canvas(image) {
  // The offset lies beneath the context's matrix, so replacing the matrix in later operations does
  // not lose it.
  cairo_surface_set_device_offset(cairo_get_target(cairo_), -origin.x, -origin.y);
  area_.x = origin.x;
  area_.y = origin.y;
}

Canvas::~Canvas() {
  // Layers may still be open here. Each turn destroys one context and picks up another, so that
  // with the last line every context is freed exactly once.
  for (Layer& layer : layers_) {
    cairo_destroy(std::exchange(cairo_, layer.outer));
    layerPixels_->giveBack(std::move(layer.pixels));
  }
  cairo_destroy(cairo_);
}

void Canvas::tint(const ColorTransform& color) { tintSurface(cairo_get_target(cairo_), color); }

void Canvas::trace(const Outline& outline, const Matrix& matrix) {
  cairo_new_path(cairo_);
  // A matrix without an inverse would put the context into an error state for good.
  if (!matrix.invertible()) return;
  setMatrix(cairo_, matrix);
  for (const auto& contour : outline.contours()) {
    // Without this the first point would be joined to the end of the previous contour.
    cairo_new_sub_path(cairo_);
    for (const Point point : contour.points) cairo_line_to(cairo_, point.x, point.y);
    if (contour.closed) cairo_close_path(cairo_);
  }
}

void Canvas::fill(const Outline& outline, const Matrix& matrix, Rgb color, double alpha) {
  trace(outline, matrix);
  setColor(cairo_, color, alpha);
  cairo_fill(cairo_);
}

void Canvas::stroke(const Outline& outline, const Matrix& matrix, double thickness, Rgb color, double alpha) {
  trace(outline, matrix);
  setColor(cairo_, color, alpha);
  // The outline's matrix is still set, so the thickness scales with it: 2 under a threefold scale
  // is 6 pixels wide.
  cairo_set_line_width(cairo_, thickness);
  cairo_stroke(cairo_);
}

std::optional<Point> Canvas::snapped(const Matrix& m) {
  constexpr double TOLERANCE = 1e-4;
  if (std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) > TOLERANCE) return std::nullopt;
  // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so images half a pixel off keep
  // their distances when they cross it.
  return Point{std::floor(m.tx + 0.5), std::floor(m.ty + 0.5)};
}

void Canvas::drawImage(const Image& image, const Matrix& matrix, double alpha, bool smooth) {
  if (!matrix.invertible()) return;
  const auto corner = snapped(matrix);
  setMatrix(cairo_, corner ? Matrix::translation(corner->x, corner->y) : matrix);
  const Surface source = surfaceOver(image);
  cairo_set_source_surface(cairo_, source.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo_),
                           corner || !smooth ? CAIRO_FILTER_NEAREST : filterFor(image, matrix));
  cairo_paint_with_alpha(cairo_, alpha);
  // The context must not keep pixels that their owner may free.
  setColor(cairo_, 0, 1);
}

Canvas::Clipped::Clipped(Canvas& canvas, const Outline& outline, const Matrix& matrix) : canvas_(canvas) {
  cairo_save(canvas.cairo_);
  if (isUprightRectangle(outline, matrix)) {
    const Rect box = matrix.apply(outline.bounds());
    // The edges are rounded, not the width, so that neighbours still meet: a box from 0.4 to 10.6
    // becomes 0 to 11, and one that starts at 10.6 starts at 11.
    const double left = std::round(box.x), top = std::round(box.y);
    canvas.trace(
        Outline::rectangle({left, top, std::round(box.right()) - left, std::round(box.bottom()) - top}), {});
  } else {
    canvas.trace(outline, matrix);
  }
  // An empty path, as `trace` leaves for a matrix without an inverse, lets nothing through.
  cairo_clip(canvas.cairo_);
}

// Restores whichever context is current, so a layer begun inside the clip must have ended by now.
Canvas::Clipped::~Clipped() { cairo_restore(canvas_.cairo_); }

// As the drawing library would make it: the size of what the clip lets through, in whole pixels.
void Canvas::beginLayer() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Clip extents come in the coordinates of the current matrix; the identity makes them canvas
  // pixels. An extent from 10.2 to 20.5 gives left 10 and width 11, and an empty clip still gives
  // one pixel.
  cairo_identity_matrix(cairo_);
  cairo_clip_extents(cairo_, &x1, &y1, &x2, &y2);
  const int left = static_cast<int>(std::floor(x1)), top = static_cast<int>(std::floor(y1));
  const int width = std::max(1, static_cast<int>(std::ceil(x2)) - left);
  const int height = std::max(1, static_cast<int>(std::ceil(y2)) - top);
  LayerPixels::Block pixels = layerPixels_->take(static_cast<std::size_t>(width) * height);
  cairo_t* inner = newContext(pixels.data(), width, height, width * 4);
  cairo_surface_set_device_offset(cairo_get_target(inner), -left, -top);
  // Moving the block keeps its memory in place, so the inner context's pointer stays valid.
  layers_.push_back({cairo_, std::move(pixels)});
  cairo_ = inner;
}

void Canvas::endLayer(double alpha, const ColorTransform& color) {
  // There must be a layer begun and not yet ended.
  Layer layer = std::move(layers_.back());
  layers_.pop_back();
  if (color != ColorTransform{}) tintSurface(cairo_get_target(cairo_), color);
  // Keeps the surface alive when its context is destroyed on the next line.
  const Surface drawn(cairo_surface_reference(cairo_get_target(cairo_)));
  cairo_destroy(std::exchange(cairo_, layer.outer));
  cairo_identity_matrix(cairo_);
  // The layer's own offset places it.
  cairo_set_source_surface(cairo_, drawn.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_NEAREST);
  cairo_paint_with_alpha(cairo_, alpha);
  setColor(cairo_, 0, 1);
  // Only now, as the outer context no longer has the layer for its source and the next `take` may
  // clear the block.
  layerPixels_->giveBack(std::move(layer.pixels));
}

}  // namespace rt
