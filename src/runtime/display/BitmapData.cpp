/*
 * Holds pictures measured in units, with `density` pixels to the unit. A picture either owns its
 * pixels in `image_` or has a painter, whose result comes from the raster cache under the
 * picture's stamp. The first edit of a painted picture gives it pixels of its own, and from then
 * on the painter is no longer asked.
 */
#include "runtime/display/BitmapData.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/RasterCache.h"

namespace rt {

namespace {
// The small allowance keeps a rounding error from adding a pixel: 100 units at density 1.1 come to
// slightly more than 110 and must not become 111.
int pixelsFor(int units, double density) { return static_cast<int>(std::ceil(units * density - 1e-6)); }
}  // namespace

BitmapData::BitmapData(int width, int height) : BitmapData(width, height, runtime().stage.density) {}

BitmapData::BitmapData(int width, int height, double density)
    : width_(width),
      height_(height),
      density_(density),
      image_(
          runtime().rasters().holdElsewhere(Image(pixelsFor(width, density), pixelsFor(height, density)))) {}

BitmapData::BitmapData(int width, int height, Painter painter, Preparer prepare)
    : width_(width), height_(height), painter_(std::move(painter)), prepare_(std::move(prepare)) {}

std::shared_ptr<BitmapData> BitmapData::lazy(int width, int height, Painter painter, Preparer prepare) {
  return std::make_shared<BitmapData>(BitmapData(width, height, std::move(painter), std::move(prepare)));
}

bool BitmapData::drawAhead() const {
  if (image_ || !prepare_) return false;
  if (runtime().rasters().any(stamp_)) {
    // Asked for again, so wanted soon.
    markShown();
    return false;
  }
  return prepare_(density());
}

void BitmapData::markShown() const {
  if (!image_) runtime().rasters().markShown(stamp_, Matrix::scaling(density(), density()));
}

// A painted picture follows the stage's density, while owned pixels keep the one they were made
// at.
double BitmapData::density() const { return image_ ? density_ : runtime().stage.density; }

std::shared_ptr<const Image> BitmapData::image() const {
  if (image_) return image_;
  const Matrix scale = Matrix::scaling(density(), density());
  const auto raster = runtime().rasters().get(
      stamp_, scale,
      [&] {
        // This constructor allocates pixels at once, so the painter draws into a real image and
        // does not come back here.
        BitmapData painted(width_, height_);
        // The parts that the picture is put together from are not worth keeping beside it.
        const RasterCache::Scratch scratch(runtime().rasters());
        painter_(painted);
        return Raster{std::move(*painted.image_), scale};
      },
      "picture", static_cast<std::size_t>(width_ * density() * height_ * density()) * sizeof(std::uint32_t));
  // Points at the image but shares ownership of the raster, which thus lives as long as the caller
  // holds the result.
  return {raster, &raster->image};
}

Image& BitmapData::editImage() {
  if (!image_) {
    // Must come before `image_` is set, after which `density()` returns this field.
    density_ = density();
    image_ = runtime().rasters().holdElsewhere(*image());
  } else if (image_.use_count() > 1) {
    // Someone else, such as a caller of `image()`, shares these pixels; a copy leaves theirs
    // unchanged.
    image_ = runtime().rasters().holdElsewhere(*image_);
  }
  // Rasters cached under the old stamp no longer match the picture.
  stamp_ = newStamp();
  return *image_;
}

std::shared_ptr<BitmapData> BitmapData::clone() const { return std::make_shared<BitmapData>(*this); }

void BitmapData::fillRect(const Rect& area, Rgb color, double alpha) {
  Canvas(editImage()).fill(Outline::rectangle(area), Matrix::scaling(density_, density_), color, alpha);
}

void BitmapData::draw(const DisplayObject& object, const Matrix& transform) {
  // `editImage` comes first, since for a painted picture it is what sets `density_`.
  Canvas canvas(editImage());
  DrawList(object, Matrix::scaling(density_, density_) * transform, canvas.area())
      .paint(canvas, canvas.area());
}

void BitmapData::draw(const BitmapData& source, const Matrix& transform, bool smooth) {
  // Taken before `editImage`: if the source is this very picture, the extra holder makes that call
  // copy, so old pixels are read while new ones are written.
  const auto pixels = source.image();
  const double unit = 1 / source.density();
  Canvas canvas(editImage());
  // From right to left: source pixels to units, the transform, then units to this picture's
  // pixels.
  canvas.drawImage(*pixels, Matrix::scaling(density_, density_) * transform * Matrix::scaling(unit, unit), 1,
                   smooth);
}

Rect Bitmap::boundsUnder(const Matrix& transform) const {
  return bitmapData ? transform.apply(bitmapData->rect()) : Rect{};
}

bool Bitmap::shapeContains(Point local) const { return bitmapData && bitmapData->rect().contains(local); }

void Bitmap::paint(Canvas& canvas, const PaintState& state) const {
  // The matrix expects units: at density 2, an image 200 pixels wide covers 100.
  const double unit = 1 / bitmapData->density();
  canvas.drawImage(*bitmapData->image(), state.matrix * Matrix::scaling(unit, unit), state.alpha);
}

}  // namespace rt
