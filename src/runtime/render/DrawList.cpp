/*
 * Flattens a display tree into an array and paints from it. An effect, that is a clip, fade or
 * tint, stands directly before the nodes it covers and stores the index after the last of them, so
 * jumping from `end` to `end` visits siblings and stepping to the next index enters an effect.
 * Building also records one mark per leaf, whose signature takes in the effects around it.
 * Painting first looks from the top for nodes that hide the area completely, and skips what lies
 * below them.
 */
#include "runtime/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/display/Container.h"
#include "runtime/render/RasterCache.h"

namespace rt {

namespace {

/// Less than half a level of 255 cannot be seen.
constexpr double INVISIBLE = 0.002;
/// Snapping and antialiasing reach this many pixels beyond an object's bounds.
constexpr double EDGE_PIXELS = 2;

// The rotation makes the order of the values count. With no values the hash comes back unchanged.
std::uint64_t mixed(std::uint64_t hash, std::initializer_list<double> values) {
  for (const double value : values) {
    hash = (std::rotl(hash, 23) ^ std::bit_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
  }
  return hash;
}

/// The object's mask and clip outline, in canvas pixels.
std::vector<Outline> clipsOf(const DisplayObject& object, const Matrix& matrix) {
  std::vector<Outline> clips;
  if (object.clipOutline) clips.push_back(Outline().append(*object.clipOutline, matrix));
  if (const auto mask = object.maskOutline()) clips.push_back(Outline().append(*mask, matrix));
  return clips;
}

/// Whether a clip takes nothing away from the area.
bool letsThrough(const Outline& clip, const Rect& area) {
  const Rect bounds = clip.bounds();
  const auto onCorner = [&](Point p) {
    return (p.x == bounds.x || p.x == bounds.right()) && (p.y == bounds.y || p.y == bounds.bottom());
  };
  // The allowance matches `Canvas::Clipped`, which rounds the edges of the upright rectangles it
  // recognises: an edge at 10.4 is drawn at 10, so an area that starts at 10 loses nothing.
  return clip.contours().size() == 1 && clip.contours().front().points.size() == 4 &&
         std::ranges::all_of(clip.contours().front().points, onCorner) &&
         bounds.inflated(0.49).contains(area);
}

/// Takes the rectangle out of each part, leaving up to four bands of it.
void takeAway(std::vector<Rect>& parts, const Rect& hole) {
  if (hole.empty()) return;
  std::vector<Rect> left;
  for (const Rect& part : parts) {
    const Rect cut = part.intersection(hole);
    if (cut.empty()) {
      left.push_back(part);
      continue;
    }
    const auto keep = [&](Rect band) {
      if (!band.empty()) left.push_back(band);
    };
    // The upper and lower bands take the full width, the side bands only the height of the cut, so
    // none overlap. A hole of 4 by 5 at (2, 3) in a part of 10 by 10 leaves bands of 10 by 3, 10
    // by 2, 2 by 5 and 4 by 5.
    keep({part.x, part.y, part.width, cut.y - part.y});
    keep({part.x, cut.bottom(), part.width, part.bottom() - cut.bottom()});
    keep({part.x, cut.y, cut.x - part.x, cut.height});
    keep({cut.right(), cut.y, part.right() - cut.right(), cut.height});
  }
  parts = std::move(left);
}

}  // namespace

DrawList::DrawList(const DisplayObject& root, const Matrix& matrix, const Rect& area) {
  addContent(root, {{matrix, matrix.linear()}, area});
}

// The context is a copy, so what is changed here holds for this object and those below it, not for
// its siblings.
void DrawList::add(const DisplayObject& object, Context context) {
  const double alpha = std::min(object.alpha * object.pose.alpha, 1.0);
  if (!object.visible || !object.onFrame || object.isMask() || alpha < INVISIBLE) return;
  context.state.matrix = context.state.matrix * object.matrix();
  context.state.rest = context.state.rest * object.restMatrix();
  if (!context.state.matrix.invertible()) return;

  const ColorTransform& color = object.colorTransform;
  auto clips = clipsOf(object, context.state.matrix);
  // Without an effect there is no node for the object itself: its content joins the range of the
  // effect around it.
  if (clips.empty() && alpha == 1 && color == ColorTransform{}) return addContent(object, context);

  // A leaf looks different when an effect above it changes, though the leaf itself does not.
  // Mixing the effect into the context carries that into the marks of all leaves below.
  context.signature =
      mixed(context.signature, {alpha, color.redMultiplier, color.greenMultiplier, color.blueMultiplier,
                                color.redOffset, color.greenOffset, color.blueOffset});
  for (const Outline& clip : clips) {
    context.area = context.area.intersection(clip.bounds().roundedOut());
    for (const auto& contour : clip.contours()) {
      for (const Point point : contour.points)
        context.signature = mixed(context.signature, {point.x, point.y});
    }
  }
  // An index, since adding the content may move the array and would leave a reference dangling.
  const std::size_t index = nodes_.size(), firstMark = marks_.size();
  nodes_.push_back({.state = {.alpha = alpha}, .clips = std::move(clips), .color = color});
  addContent(object, context);
  Node& effect = nodes_[index];
  effect.end = nodes_.size();
  if (color != ColorTransform{}) {
    // Apart from the art's stamps, which count up from 1.
    effect.content = mixed(~std::uint64_t{0}, {});
    // The marks added since `firstMark` are those of the leaves under this effect, so the key
    // changes with what they paint and where.
    for (std::size_t i = firstMark; i < marks_.size(); ++i) {
      const Rect& box = marks_[i].box;
      effect.content = mixed(
          effect.content, {std::bit_cast<double>(marks_[i].signature), box.x, box.y, box.width, box.height});
    }
  }
  // The direct children suffice: their boxes already enclose what is below them.
  for (std::size_t i = index + 1; i < effect.end; i = nodes_[i].end)
    effect.box = effect.box.united(nodes_[i].box);
  // A lone leaf can fade by itself, which spares the layer.
  if (effect.end == index + 2 && nodes_.back().leaf)
    nodes_.back().state.alpha = std::exchange(effect.state.alpha, 1);
}

void DrawList::addContent(const DisplayObject& object, const Context& context) {
  if (context.area.empty()) return;
  if (const Container* container = object.asContainer()) {
    for (const auto& child : container->children()) add(*child, context);
    return;
  }
  const std::uint64_t stamp = object.contentStamp();
  if (stamp == 0) return;
  const Matrix& m = context.state.matrix;
  // In canvas pixels. A reach from 10.3 to 20.6 grows to 8.3 and 22.6 and is rounded out to 8 and
  // 23, then cut to what the clips and the painted area leave.
  const Rect reach = m.apply(object.localBounds().inflated(object.paintMargin()));
  const Rect box = reach.inflated(EDGE_PIXELS).roundedOut().intersection(context.area);
  if (box.empty()) return;
  nodes_.push_back({.leaf = &object, .state = context.state, .box = box, .end = nodes_.size() + 1});
  const Matrix& rest = context.state.rest;
  // The size of the box belongs to the signature, because the same leaf in the same place paints
  // less when its box is cut smaller.
  marks_.push_back({mixed(context.signature, {static_cast<double>(stamp), m.a, m.b, m.c, m.d, m.tx, m.ty,
                                              rest.a, rest.b, box.width, box.height}),
                    box});
}

void DrawList::markShown() const {
  for (const Node& node : nodes_) {
    if (node.leaf) node.leaf->markShown(node.state);
    // The key must be the one `paintTinted` asks the cache for.
    if (node.content) runtime().rasters().markShown(node.content, {});
  }
}

void DrawList::paint(Canvas& canvas, const Rect& area) const { paintRange(canvas, 0, nodes_.size(), area); }

// May leave too much in `uncovered` but must not take too much, or nodes that still show would be
// skipped. A tint does not matter here, as it leaves alpha unchanged.
void DrawList::takeCovered(std::size_t index, std::vector<Rect>& uncovered) const {
  const Node& node = nodes_[index];
  const auto touched = [&] {
    return std::ranges::any_of(uncovered, [&](const Rect& part) { return part.intersects(node.box); });
  };
  if (node.state.alpha < 1 || !touched()) return;
  // What a leaf paints is cut to its box, by the clips above it and by the screen.
  if (node.leaf) return takeAway(uncovered, node.leaf->opaqueArea(node.state).intersection(node.box));
  // The bounding box of what the node could still hide. If a clip cuts into it, the whole node
  // counts as hiding nothing.
  Rect reach;
  for (const Rect& part : uncovered) reach = reach.united(part.intersection(node.box));
  if (!std::ranges::all_of(node.clips, [&](const Outline& clip) { return letsThrough(clip, reach); })) return;
  std::vector<std::size_t> children;
  for (std::size_t i = index + 1; i < node.end; i = nodes_[i].end) children.push_back(i);
  // From the topmost child down, to stop as soon as nothing is left to hide.
  for (auto child = children.rbegin(); child != children.rend() && !uncovered.empty(); ++child)
    takeCovered(*child, uncovered);
}

/// The topmost node of the range from which up the nodes together hide all of the area, such as two doors
/// that meet in the middle; `end` if the whole range does not.
std::size_t DrawList::topmostCover(std::size_t begin, std::size_t end, const Rect& area) const {
  // Nodes know where they end but not what precedes them, so siblings are gathered forwards to be
  // walked backwards.
  std::vector<std::size_t> siblings;
  for (std::size_t i = begin; i < end; i = nodes_[i].end) siblings.push_back(i);
  std::vector<Rect> uncovered{area};
  for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
    takeCovered(*sibling, uncovered);
    if (uncovered.empty()) return *sibling;
  }
  return end;
}

void DrawList::paintRange(Canvas& canvas, std::size_t begin, std::size_t end, const Rect& area) const {
  const std::size_t cover = topmostCover(begin, end, area);
  for (std::size_t i = cover == end ? begin : cover; i < end; i = nodes_[i].end) {
    const Node& node = nodes_[i];
    if (!node.box.intersects(area)) continue;
    if (node.leaf) {
      // The leaf is not told the area; the clip already set on the canvas holds it back.
      node.leaf->paint(canvas, node.state);
    } else {
      paintEffect(canvas, i, 0, area.intersection(node.box));
    }
  }
}

// Sets the clips from number `clip` on, one per call, so that each stays on the stack, and in
// force, until everything inside it is painted.
void DrawList::paintEffect(Canvas& canvas, std::size_t index, std::size_t clip, const Rect& area) const {
  const Node& effect = nodes_[index];
  if (clip < effect.clips.size()) {
    const Canvas::Clipped inside(canvas, effect.clips[clip]);
    return paintEffect(canvas, index, clip + 1, area);
  }
  if (effect.state.alpha == 1 && effect.color == ColorTransform{})
    return paintRange(canvas, index + 1, effect.end, area);
  // Clipped before the layer begins, so that the layer is no larger than the area.
  const Canvas::Clipped inside(canvas, Outline::rectangle(area));
  // Content is set only for effects that tint.
  if (effect.content) return paintTinted(canvas, index);
  canvas.beginLayer();
  paintRange(canvas, index + 1, effect.end, area);
  canvas.endLayer(effect.state.alpha, effect.color);
}

// Tinting a layer costs a pass over all its pixels, in every frame that paints it: a darkened backdrop under
// a fade would pay it in each frame of the fade.
void DrawList::paintTinted(Canvas& canvas, std::size_t index) const {
  const Node& effect = nodes_[index];
  const Rect& box = effect.box;
  const auto layer = runtime().rasters().get(
      effect.content, {},
      [&] {
        // The whole box is painted, not just the area asked for, since the cached picture must
        // also serve other areas. A box of 200 by 100 is entered as 80000 bytes.
        Image pixels(static_cast<int>(box.width), static_cast<int>(box.height));
        // With this origin the leaves' matrices, made for the full canvas, fit the small image
        // unchanged.
        Canvas into(pixels, {box.x, box.y});
        paintRange(into, index + 1, effect.end, box);
        into.tint(effect.color);
        return Raster{std::move(pixels), Matrix::translation(-box.x, -box.y)};
      },
      "tinted layer", static_cast<std::size_t>(box.width * box.height) * sizeof(std::uint32_t));
  // The effect's opacity is applied here, on drawing, and the clip set by the caller limits the
  // picture to the area.
  canvas.drawImage(layer->image, Matrix::translation(box.x, box.y), effect.state.alpha);
}

}  // namespace rt
