/*
 * Drives the clips once per frame and routes pointer input through the display tree. At the loop's
 * frame begin the playing clips are gathered and advanced; at its frame end those same clips run
 * their pending scripts. A pointer event is resolved by `pick` to one container. The change of
 * hovered objects is reported first, then the signal goes from the target up to the stage. Chains
 * and clip lists hold weak references, since a handler or script may destroy what they name.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "runtime/display/Clip.h"

namespace rt {

namespace {

/// What lies under a point: a target, or only art that waits for a pointer-aware ancestor to claim it.
struct Pick {
  Container* target = nullptr;
  bool art = false;
};

Pick pick(DisplayObject& object, Point inParent);

Pick pickAmongChildren(Container& container, Point local) {
  // The last child is asked first, so where two siblings overlap the later one becomes the target.
  for (const auto& child : container.children() | std::views::reverse) {
    if (!child->asContainer()) continue;
    if (const Pick found = pick(*child, local); found.target) return found;
  }
  // Art is asked last: it never covers a named sibling, and testing it may cost a raster.
  return {nullptr, std::ranges::any_of(container.children(), [local](const auto& child) {
            // A container that is not passive would already have turned its art into a target, so
            // only plain objects and passive containers are asked.
            const Container* inner = child->asContainer();
            return (!inner || inner->passive) && pick(*child, local).art;
          })};
}

Pick pick(DisplayObject& object, Point inParent) {
  const Matrix toParent = object.matrix();
  if (!object.visible || !object.onFrame || object.isMask() || !toParent.invertible()) return {};
  const Point local = toParent.inverted().apply(inParent);
  if (!object.unmaskedAt(local)) return {};

  Container* container = object.asContainer();
  if (!container) return {nullptr, object.mouseEnabled && object.shapeContains(local)};

  Pick found;
  if (container->mouseChildren) found = pickAmongChildren(*container, local);
  if (found.target) return found;
  // Targets among the children were returned above; this drops only bare art, which then reaches
  // no ancestor either.
  if (!container->mouseEnabled) return {};
  // A hit area replaces the children's art, even where that was hit.
  if (container->hitArea) {
    found.art = container->hitArea->hitTestPoint(container->localToGlobal(local), true);
  } else if (!container->mouseChildren) {
    found.art = container->shapeContains(local);
  }
  // A passive container hands the art up for an ancestor to claim.
  return found.art && !container->passive ? Pick{container} : found;
}

void collectPlaying(const Container& container, std::vector<Weak<Clip>>& playing) {
  for (const auto& child : container.children()) {
    Container* inner = child->asContainer();
    if (!inner || !inner->onFrame) continue;
    if (auto* clip = dynamic_cast<Clip*>(inner); clip && clip->isPlaying()) playing.emplace_back(*clip);
    collectPlaying(*inner, playing);
  }
}

bool holds(const std::vector<Weak<Container>>& chain, const Container* container) {
  return std::ranges::find(chain, container, &Weak<Container>::get) != chain.end();
}

}  // namespace

Stage::Stage(Loop& loop, int screenWidth, int screenHeight)
    : content(add<Container>()),
      overlay(add<Container>()),
      loop_(loop),
      frameBegin_(loop.frameBegin.connect([this] { advanceTimelines(); })),
      frameEnd_(loop.frameEnd.connect([this] { runFrameScripts(); })) {
  const Rect screen{0, 0, static_cast<double>(screenWidth), static_cast<double>(screenHeight)};
  screenMatrix_ = Matrix::fitting(DESIGN_AREA, screen);
  // On a screen of 1280 by 2400 the scale is 2 and 80 pixels stay free above and below, so the
  // view runs from y -40 to 1160.
  viewArea_ = screenMatrix_.inverted().apply(screen);
  density = screenMatrix_.a;
}

void Stage::advanceTimelines() {
  // Gathered before the first clip moves, so one that starts playing during this pass waits for
  // the next frame.
  advanced_.clear();
  collectPlaying(*this, advanced_);
  for (const auto& clip : advanced_) clip->advance();
}

void Stage::runFrameScripts() {
  for (const auto& clip : advanced_) {
    if (clip) clip->runPendingScript();
  }
}

Container& Stage::targetAt(Point point) {
  Container* target = pick(*this, point).target;
  return target ? *target : *this;
}

void Stage::pointerDown(Point point) { deliver(point, &Container::onPress); }

void Stage::pointerMove(Point point) { deliver(point, &Container::onMove); }

void Stage::pointerUp(Point point) { deliver(point, &Container::onRelease); }

void Stage::pointerLeave() {
  loop_.dispatch([this] {
    hover({});
    onPointerLeave.emit();
  });
}

void Stage::deliver(Point point, PointerSignal signal) {
  loop_.dispatch([&] {
    pointer_ = point;
    Container& target = targetAt(point);
    Chain chain;
    for (Container* link = &target; link; link = link->parent()) chain.emplace_back(*link);
    const PointerEvent event{target, point, target.globalToLocal(point)};
    hover(chain);
    for (const auto& link : chain) {
      if (link) (link.get()->*signal).emit(event);
    }
  });
}

void Stage::hover(Chain chain) {
  const Chain before = std::exchange(hovered_, chain);
  const auto eventFor = [this](Container& object) {
    return PointerEvent{object, pointer_, object.globalToLocal(pointer_)};
  };
  // Moving from one button to its neighbour in the same panel rolls out the first and rolls over
  // the second; the panel is in both chains and hears nothing.
  for (const auto& link : before) {
    if (link && !holds(chain, link.get())) link->onRollOut.emit(eventFor(*link));
  }
  for (const auto& link : chain | std::views::reverse) {
    if (link && !holds(before, link.get())) link->onRollOver.emit(eventFor(*link));
  }
}

}  // namespace rt
