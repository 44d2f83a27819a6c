/*
 * Turns SVG markup into rasters and answers where the art has ink, how far it reaches and whether
 * a point hits it. An `ArtDef` first needs its measures, then sizes a raster from them, renders it
 * through librsvg and leaves the keeping to the runtime's `RasterCache`. An `Art` adds only the
 * choice of scale for a paint state. Drawing may happen on a worker, which gets copies of all its
 * input and passes measures back under a mutex; `measures_` itself is touched by the loop alone.
 */
#include "runtime/clip/Art.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/clip/ArtMeasures.h"
#include "runtime/render/Cairo.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/RasterCache.h"

namespace rt {

namespace {

using Handle = Owned<RsvgHandle, g_object_unref>;

/// Art is measured in a view of this size about the origin; what lies outside is lost.
constexpr Rect MEASURING_VIEW{-4096, -4096, 8192, 8192};
// Added around the ink of markup that has a filter, in the art's own units, so it grows with the
// scale.
constexpr double FILTER_MARGIN = 36;
// In pixels, before `plan` adds its border.
constexpr double LONGEST_SIDE = 8192;
/// Fainter pixels, such as the rim of a glow, let the pointer through.
constexpr std::uint32_t HIT_ALPHA = 24;
/// The scale of a raster that is made only for hit tests.
constexpr double HIT_SCALE = 0.5;

// Takes over `error`, which is freed on return and on throw alike; the message is copied into the
// exception first. A failure without an error gets the general text.
void check(bool succeeded, GError* error, const std::string& source) {
  const Owned<GError, g_error_free> owned(error);
  if (!succeeded) throw Error(source + ": " + (error ? error->message : "the art cannot be drawn"));
}

// Always writes a decimal point, whatever the locale: SVG would read "0,5" as two numbers. Each
// number is followed by a space, so further text can be appended directly.
std::string numbers(std::initializer_list<double> values) {
  std::string text;
  char buffer[G_ASCII_DTOSTR_BUF_SIZE];
  for (const double value : values) text.append(g_ascii_dtostr(buffer, sizeof buffer, value)).append(" ");
  return text;
}

// Coordinates in `body` pass through `m` first and are then seen through `view`. `source` serves
// only to name the art in an error.
Handle load(const std::string& body, const Rect& view, const Matrix& m, const std::string& source) {
  const std::string document =
      "<svg xmlns='http://www.w3.org/2000/svg' font-family='Klee One' font-weight='600' "
      "text-rendering='geometricPrecision' xml:lang='ja' viewBox='" +
      numbers({view.x, view.y, view.width, view.height}) + "'><g transform='matrix(" +
      numbers({m.a, m.b, m.c, m.d, m.tx}) + std::to_string(m.ty) + ")'>" + body + "</g></svg>";
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
  check(handle != nullptr, error, source);
  return handle;
}

/// The run of opaque pixels through the middle, if the rectangle it spans is opaque throughout.
Rect opaqueCore(const Image& image) {
  // Alpha is the top byte of a pixel.
  const auto opaque = [&](int x, int y) { return image.at(x, y) >> 24 == 255; };
  const int midX = image.width() / 2, midY = image.height() / 2;
  if (!opaque(midX, midY)) return {};
  int left = midX, right = midX, top = midY, bottom = midY;
  while (left > 0 && opaque(left - 1, midY)) --left;
  while (right + 1 < image.width() && opaque(right + 1, midY)) ++right;
  // The middle row has fixed the width, and a row counts only if it is opaque across all of it. A
  // disc therefore yields a wide, thin band, not the largest rectangle that would fit.
  const auto rowIsOpaque = [&](int y) {
    const auto row =
        image.pixels().subspan(static_cast<std::size_t>(y) * image.width() + left, right - left + 1);
    return std::ranges::all_of(row, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
  };
  while (top > 0 && rowIsOpaque(top - 1)) --top;
  while (bottom + 1 < image.height() && rowIsOpaque(bottom + 1)) ++bottom;
  // Both ends are inclusive, hence the added 1: from column 3 to column 7 is 5 wide.
  return {static_cast<double>(left), static_cast<double>(top), right - left + 1.0, bottom - top + 1.0};
}

/// All that drawing a piece needs, so that it can be done on any thread.
struct Drawing {
  std::string body;
  int width, height;
  Matrix matrix;
  std::string source;

  // View box and viewport both have the raster's size, so one unit after `matrix` is one pixel.
  Raster draw() const {
    Raster raster{Image(width, height), matrix};
    const Handle handle = load(body, raster.image.rect(), matrix, source);
    const RsvgRectangle viewport{0, 0, raster.image.rect().width, raster.image.rect().height};
    GError* error = nullptr;
    // The temporary canvas ends with this statement, before `opaqueCore` reads the pixels.
    const bool succeeded =
        rsvg_handle_render_document(handle.get(), Canvas(raster.image).cairo(), &viewport, &error);
    check(succeeded, error, source);
    raster.opaque = opaqueCore(raster.image);
    return raster;
  }
};

// Art too large at the wanted scale is drawn smaller in both directions: 16384 by 4096 pixels
// gives a shrink of 0.5 and a raster of about 8192 by 2048. The returned matrix includes the
// shrink, so whoever paints with its inverse still gets the right size.
Drawing plan(const Rect& reach, Matrix scale, std::string body, const std::string& source) {
  const Rect wanted = scale.apply(reach);
  if (const double shrink = LONGEST_SIDE / std::max(wanted.width, wanted.height); shrink < 1) {
    scale = Matrix::scaling(shrink, shrink) * scale;
  }
  // The border leaves room for softened edges, and the translation below puts the box's corner at
  // pixel 0, 0.
  const Rect box = scale.apply(reach).inflated(1).roundedOut();
  return {std::move(body), static_cast<int>(box.width), static_cast<int>(box.height),
          Matrix::translation(-box.x, -box.y) * scale, source};
}

Rect reachOf(const ArtDef::Measures& measures) { return measures.bounds.inflated(measures.margin); }

/// What the raster of art that reaches so far takes at that scale, about as `plan` will size it.
std::size_t bytesOf(const Rect& reach, const Matrix& scale) {
  // Each side is capped by itself, while `plan` shrinks both together, so the estimate for
  // oversized art can be higher than what is used.
  const Rect wanted = scale.apply(reach);
  return static_cast<std::size_t>(std::min(wanted.width, LONGEST_SIDE) *
                                  std::min(wanted.height, LONGEST_SIDE) * sizeof(std::uint32_t));
}

}  // namespace

ArtDef::Measures ArtDef::measure(const Markup& markup, const std::string& source) {
  const Handle handle = load(markup.body, MEASURING_VIEW, {}, source);
  const RsvgRectangle viewport{0, 0, MEASURING_VIEW.width, MEASURING_VIEW.height};
  RsvgRectangle ink{};
  GError* error = nullptr;
  const bool succeeded =
      rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
  check(succeeded, error, source);
  // The viewport starts at 0 but the view at -4096, so ink at x = 10 is reported at 4106; adding
  // the view's corner brings it back to the art's coordinates.
  const Rect bounds{ink.x + MEASURING_VIEW.x, ink.y + MEASURING_VIEW.y, ink.width, ink.height};
  return {bounds.empty() ? Rect{} : bounds, markup.hasFilter ? FILTER_MARGIN : 0};
}

/// Where a worker that measured the art leaves its measures for the loop.
struct ArtDef::MeasuredAhead {
  // Held by the definition and by the work together, so the worker can still write here after the
  // definition is gone.
  std::mutex mutex;
  std::optional<Measures> measures;
};

ArtDef::ArtDef(std::string source, std::function<Markup(Purpose)> write)
    : source_(std::move(source)), write_(std::move(write)) {}

ArtDef::~ArtDef() = default;

const Rect& ArtDef::bounds() const { return measured().bounds; }

double ArtDef::margin() const { return measured().margin; }

// Tries the cheapest source first: measures already held, those a worker left, the package's
// table, and last measuring the art here. Whatever is found is kept, so later calls return at
// once.
const ArtDef::Measures& ArtDef::measured() const {
  if (measures_) return *measures_;
  if (measuredAhead_) {
    const std::scoped_lock lock(measuredAhead_->mutex);
    // A worker that is still measuring is not waited for: it takes the lock only to store its
    // result, and the loop goes on to find the measures itself.
    if (measuredAhead_->measures) return measures_.emplace(*measuredAhead_->measures);
  }
  const Markup markup = write_(Purpose::MEASURE);
  if (const auto known = runtime().artMeasures().find(markup)) return measures_.emplace(*known);
  return measures_.emplace(runtime().rasters().measuring([&] { return measure(markup, source_); }));
}

// Leaves `measures_` unset if the table does not know the markup.
bool ArtDef::takeFromTable() const {
  const auto known = runtime().artMeasures().find(write_(Purpose::MEASURE));
  if (known) measures_ = known;
  return known.has_value();
}

// The drawing function borrows `reach` and `scale` from this call, so it must run before `get`
// returns. The markup for drawing is written only if it does run.
std::shared_ptr<const Raster> ArtDef::raster(const Matrix& scale) const {
  const Rect reach = reachOf(measured());
  return runtime().rasters().get(
      stamp_, scale, [&] { return plan(reach, scale, write_(Purpose::DRAW).body, source_).draw(); }, source_,
      bytesOf(reach, scale));
}

bool ArtDef::drawAhead(const Matrix& scale) const {
  RasterCache& rasters = runtime().rasters();
  if (!rasters.drawsAhead()) return false;
  // Once `measuredAhead_` exists the table has already been searched in vain, so the markup is not
  // written again just to look it up.
  if (measures_ || (!measuredAhead_ && takeFromTable())) {
    if (measures_->bounds.empty()) return false;
    // The work owns a copy of all it reads, for it may outlive this definition.
    return rasters.drawAhead(stamp_, scale, bytesOf(reachOf(*measures_), scale), [&]() -> RasterCache::Work {
      return [drawing = plan(reachOf(*measures_), scale, write_(Purpose::DRAW).body, source_)] {
        return drawing.draw();
      };
    });
  }
  // Not measured yet: the worker measures too, and leaves the measures for the loop.
  if (!measuredAhead_) measuredAhead_ = std::make_shared<MeasuredAhead>();
  // The size is given as 0 because it is unknown until the worker has measured.
  return rasters.drawAhead(stamp_, scale, 0, [&]() -> RasterCache::Work {
    // `write_` is called here, while the work is put together, so the worker receives finished
    // strings and never touches the definition.
    return [into = measuredAhead_, measuring = write_(Purpose::MEASURE), body = write_(Purpose::DRAW).body,
            scale, source = source_] {
      const Measures measures = measure(measuring, source);
      {
        const std::scoped_lock lock(into->mutex);
        into->measures = measures;
      }
      // The measures are handed over before this, so the loop can use them while the drawing is
      // still under way.
      return plan(reachOf(measures), scale, body, source).draw();
    };
  });
}

bool ArtDef::covers(Point point) const {
  // The bounds leave out the filter margin, so a glow beyond them is never hit.
  if (!bounds().contains(point)) return false;
  // A raster of any scale will do, since its own matrix takes the point to its pixels.
  auto drawn = runtime().rasters().any(stamp_);
  if (!drawn) drawn = raster(Matrix::scaling(HIT_SCALE, HIT_SCALE));
  const Point pixel = drawn->matrix.apply(point);
  // The raster must contain the pixel before `at` may read it.
  return drawn->image.rect().contains(pixel) &&
         drawn->image.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) >> 24 >= HIT_ALPHA;
}

namespace {
// Rasters are asked for at the rest scale where there is one, else at the linear part of the
// current matrix. `rasterFor` and `markShown` must both use this, or the mark would go to another
// raster than the one painted.
Matrix scaleOf(const PaintState& state) {
  return state.rest.invertible() ? state.rest : state.matrix.linear();
}
}  // namespace

std::shared_ptr<const Raster> Art::rasterFor(const PaintState& state) const {
  return definition_->raster(scaleOf(state));
}

void Art::markShown(const PaintState& state) const {
  runtime().rasters().markShown(definition_->stamp(), scaleOf(state));
}

// The opaque rectangle is in raster pixels and can be carried over by a plain shift only if
// `snapped` finds a corner; otherwise no area is claimed.
Rect Art::opaqueArea(const PaintState& state) const {
  const auto raster = rasterFor(state);
  const auto corner = Canvas::snapped(state.matrix * raster->matrix.inverted());
  return corner ? Matrix::translation(corner->x, corner->y).apply(raster->opaque) : Rect{};
}

// Without an invertible rest matrix the scale depends on the paint state, so there is nothing to
// draw ahead.
bool Art::drawAhead(const Matrix& rest, bool /*hiddenToo*/) const {
  return rest.invertible() && definition_->drawAhead(rest);
}

// The inverse undoes the raster's scale, shrink and offset, so art drawn at scale 2 and painted at
// scale 2 is copied pixel for pixel, apart from its position.
void Art::paint(Canvas& canvas, const PaintState& state) const {
  const auto raster = rasterFor(state);
  canvas.drawImage(raster->image, state.matrix * raster->matrix.inverted(), state.alpha);
}

}  // namespace rt
