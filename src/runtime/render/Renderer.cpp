#include "runtime/render/Renderer.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/Runtime.h"
#include "runtime/render/RasterCache.h"

namespace rt {

namespace {

using Marks = std::vector<DrawList::Mark>;

constexpr Rgb BACKGROUND = 0x0d0b18;
/// Beyond this many rectangles, walking the list for each costs more than painting their union.
constexpr std::size_t MOST_RECTANGLES = 8;

/// Adds a rectangle, merging it with those it touches.
void addDirty(std::vector<Rect>& dirty, Rect box) {
  for (auto other = dirty.begin(); other != dirty.end();) {
    if (other->intersects(box) || dirty.size() >= MOST_RECTANGLES) {
      box = box.united(*other);
      dirty.erase(other);
      other = dirty.begin();
    } else {
      ++other;
    }
  }
  dirty.push_back(box);
}

/// The boxes of the marks that came, went, or changed their place in the stack.
std::vector<Rect> differences(const Marks& before, const Marks& now) {
  std::unordered_multimap<std::uint64_t, std::size_t> unmatched;
  for (std::size_t i = before.size(); i-- > 0;) unmatched.emplace(before[i].signature, i);
  std::vector<Rect> dirty;
  std::size_t highest = 0;
  for (const auto& mark : now) {
    const auto [first, last] = unmatched.equal_range(mark.signature);
    const auto match =
        std::min_element(first, last, [](const auto& a, const auto& b) { return a.second < b.second; });
    if (match == last || match->second < highest) addDirty(dirty, mark.box);
    if (match == last) continue;
    highest = std::max(highest, match->second);
    unmatched.erase(match);
  }
  for (const auto& [signature, index] : unmatched) addDirty(dirty, before[index].box);
  return dirty;
}

}  // namespace

Matrix Renderer::viewMatrix(const Stage& stage, const Rect& surface) {
  return Matrix::fitting(stage.viewArea(), surface);
}

std::vector<Rect> Renderer::render(Stage& stage, Canvas& canvas) {
  const Matrix matrix = viewMatrix(stage, canvas.area());
  const Rect view = matrix.apply(stage.viewArea()).inflated(-0.01).roundedOut().intersection(canvas.area());
  const bool whole = surface_ != canvas.area();
  if (whole) {
    surface_ = canvas.area();
    stage.density = matrix.a;
    runtime().rasters().fitTo(static_cast<int>(view.width), static_cast<int>(view.height));
  }

  runtime().rasters().collect();
  const DrawList list(stage, matrix, view);
  // Before anything new is drawn, which may make room by dropping what shows but did not change.
  list.markShown();
  const auto dirty = whole ? std::vector{surface_} : differences(shown_, list.marks());
  shown_ = list.marks();
  canvas.takeLayersFrom(layerPixels_);
  for (const Rect& area : dirty) {
    canvas.fill(Outline::rectangle(area), {}, BACKGROUND);
    const Rect shown = area.intersection(view);
    const Canvas::Clipped inside(canvas, Outline::rectangle(shown));
    list.paint(canvas, shown);
  }
  layerPixels_.trim();
  return dirty;
}

}  // namespace rt
