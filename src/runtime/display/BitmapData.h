#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Image.h"

namespace rt {

/// A picture. Its size is in stage units; behind each unit lie `density` pixels, so that it stays sharp.
class BitmapData {
 public:
  using Painter = std::function<void(BitmapData&)>;
  /// Has the parts that a painter puts together drawn ahead, at a density.
  /// True while some of the parts are still to come.
  using Preparer = std::function<bool(double density)>;

  /// Transparent, at the screen's present density.
  BitmapData(int width, int height);
  BitmapData(int width, int height, double density);
  /// A picture that holds no pixels of its own: `painter` fills a transparent one whenever they are needed
  /// and not in the runtime's bounded cache. Drawing into it turns it into an ordinary picture.
  static std::shared_ptr<BitmapData> lazy(int width, int height, Painter painter, Preparer prepare = {});
  /// For a lazy picture whose pixels are not at hand, has its parts drawn ahead. True while some of them are
  /// still to come. Pixels at hand are kept as if just shown.
  bool drawAhead() const;
  /// For a lazy picture: its pixels are on the screen.
  void markShown() const;

  int width() const { return width_; }
  int height() const { return height_; }
  Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
  double density() const;

  /// The pixels to read, and the pixels to change.
  std::shared_ptr<const Image> image() const;
  Image& editImage();
  std::shared_ptr<BitmapData> clone() const;

  void fillRect(const Rect& area, Rgb color, double alpha = 1);
  /// Draws an object, even a hidden one, in its own coordinates under `transform`.
  void draw(const DisplayObject& object, const Matrix& transform = {});
  void draw(const BitmapData& source, const Matrix& transform = {}, bool smooth = true);

  std::uint64_t stamp() const { return stamp_; }

 private:
  BitmapData(int width, int height, Painter painter, Preparer prepare);

  int width_;
  int height_;
  double density_ = 1;
  std::uint64_t stamp_ = newStamp();
  Painter painter_;
  Preparer prepare_;
  std::shared_ptr<Image> image_;
};

/// Shows a picture with its top left corner at the origin. It is hit anywhere in its rectangle.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<const BitmapData> picture = nullptr) : bitmapData(std::move(picture)) {}

  std::shared_ptr<const BitmapData> bitmapData;

  Rect boundsUnder(const Matrix& transform) const override;
  bool shapeContains(Point local) const override;
  std::uint64_t contentStamp() const override { return bitmapData ? bitmapData->stamp() : 0; }
  void paint(Canvas& canvas, const PaintState& state) const override;
  bool drawAhead(const Matrix& /*rest*/, bool /*hiddenToo*/) const override {
    return bitmapData && bitmapData->drawAhead();
  }
  void markShown(const PaintState& /*state*/) const override {
    if (bitmapData) bitmapData->markShown();
  }
};

}  // namespace rt
