#pragma once

#include <functional>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/RasterCache.h"

namespace rt {

/// A run of still art: SVG that is measured and drawn only when first needed.
class ArtDef {
 public:
  struct Markup {
    /// The inside of an `<svg>` element, with everything it refers to.
    std::string body;
    bool hasFilter = false;
  };

  /// To measure, only the geometry is wanted: filters, masks and paints would be run for nothing.
  enum class Purpose { MEASURE, DRAW };
  struct Measures {
    Rect bounds;
    double margin = 0;

    friend bool operator==(const Measures&, const Measures&) = default;
  };

  ArtDef(std::string source, std::function<Markup(Purpose)> write);
  ~ArtDef();

  /// Measures markup as the art's bounds are found, on any thread. Throws `Error` naming the source.
  static Measures measure(const Markup& markup, const std::string& source);

  std::uint64_t stamp() const { return stamp_; }
  const std::string& source() const { return source_; }
  /// Written from the shared parsed files: on the loop's thread only.
  Markup markup(Purpose purpose) const { return write_(purpose); }
  const Rect& bounds() const;
  /// How far blurs and shadows may reach beyond the bounds.
  double margin() const;

  /// Drawn under a matrix without translation, through the runtime's cache.
  std::shared_ptr<const Raster> raster(const Matrix& scale) const;
  /// Has the raster for that matrix drawn on a worker, if the runtime has any. The markup is written here;
  /// art that is not measured yet, and not in the runtime's table of measures, is measured there too. True
  /// while the raster is not at hand.
  bool drawAhead(const Matrix& scale) const;
  bool covers(Point point) const;

 private:
  struct MeasuredAhead;

  const Measures& measured() const;
  /// Takes the measures from the runtime's table, if it holds them.
  bool takeFromTable() const;

  std::string source_;
  std::function<Markup(Purpose)> write_;
  std::uint64_t stamp_ = newStamp();
  mutable std::optional<Measures> measures_;
  mutable std::shared_ptr<MeasuredAhead> measuredAhead_;
};

class Art : public DisplayObject {
 public:
  explicit Art(std::shared_ptr<const ArtDef> definition) : definition_(std::move(definition)) {}

  Rect boundsUnder(const Matrix& transform) const override { return transform.apply(definition_->bounds()); }
  bool shapeContains(Point local) const override { return definition_->covers(local); }
  std::uint64_t contentStamp() const override {
    return definition_->bounds().empty() ? 0 : definition_->stamp();
  }
  double paintMargin() const override { return definition_->margin(); }
  Rect opaqueArea(const PaintState& state) const override;
  void markShown(const PaintState& state) const override;
  void paint(Canvas& canvas, const PaintState& state) const override;
  bool drawAhead(const Matrix& rest, bool hiddenToo) const override;

 private:
  std::shared_ptr<const Raster> rasterFor(const PaintState& state) const;

  std::shared_ptr<const ArtDef> definition_;
};

}  // namespace rt
