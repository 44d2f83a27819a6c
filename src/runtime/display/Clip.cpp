/*
 * Builds a clip's object tree from its definition and then moves a playhead over it. The
 * constructor places the children, noting in `tracks_` those that the timeline touches, and every
 * change of frame goes through `show`, which updates just these. Jumps run the new frame's script
 * at once, whereas `advance` leaves it pending until `runPendingScript`.
 */
#include "runtime/display/Clip.h"

#include <utility>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/clip/Art.h"
#include "runtime/clip/ClipDef.h"
#include "runtime/display/Shape.h"

namespace rt {

namespace {

/// Builds the object that a placement stands for; a group is filled by the clip whose timeline it follows.
struct ObjectMaker {
  using Object = std::shared_ptr<DisplayObject>;

  Object operator()(const std::shared_ptr<const ArtDef>& art) const { return std::make_shared<Art>(art); }
  Object operator()(const std::shared_ptr<const ClipDef>& clip) const { return std::make_shared<Clip>(clip); }
  Object operator()(const Placement::Group&) const {
    auto group = std::make_shared<Container>();
    group->passive = true;
    return group;
  }
  Object operator()(const Placement::Zone& zone) const {
    auto shape = std::make_shared<Shape>();
    shape->fill(zone.outline, 0, 0);
    return shape;
  }
  Object operator()(const Placement::Field& field) const {
    auto text = std::make_shared<TextField>(field.box, field.format);
    text->setText(field.text);
    return text;
  }
  Object operator()(const Placement::Class& named) const {
    if (auto object = Library::create(named.name)) return object;
    return std::make_shared<Clip>(named.name);
  }
};

}  // namespace

Clip::Clip(std::string_view libraryName) : Clip(runtime().library.definition(libraryName)) {}

Clip::Clip(std::shared_ptr<const ClipDef> definition)
    : definition_(std::move(definition)), playing_(definition_->autoplay) {
  // The order matters: `show` walks the tracks that `place` records, and the state comes last
  // because it finds children by path and may jump away from frame 1.
  for (const Placement& placement : definition_->placements) place(placement, *this);
  show(1);
  applyState(definition_->state);
}

void Clip::place(const Placement& placement, Container& holder) {
  const auto object = std::visit(ObjectMaker{}, placement.content);
  object->name = placement.name;
  // The placement is applied outside whatever place the object gave itself on creation. Alpha
  // multiplies likewise: 0.5 placed at 0.5 ends at 0.25.
  object->setMatrix(placement.matrix * object->matrix());
  object->alpha *= placement.alpha;
  object->visible = object->visible && placement.visible;
  if (placement.clipOutline) object->clipOutline = placement.clipOutline;
  if (const auto* group = std::get_if<Placement::Group>(&placement.content)) {
    for (const Placement& inner : group->placements) place(inner, *object->asContainer());
  }
  // Groups recurse into this same clip, so their animated contents follow its frames too. The
  // track points into the definition, which `definition_` keeps alive.
  if (placement.frames || !placement.keys.empty()) tracks_.push_back({&placement, *object});
  holder.addChild(object);
}

int Clip::totalFrames() const { return definition_ ? definition_->totalFrames : 1; }

std::string_view Clip::currentLabel() const {
  if (!definition_) return {};
  // With labels at frames 1 and 10, frame 7 finds 10 as the first label after it and steps back to
  // 1.
  const auto after = definition_->labels.upper_bound(frame_);
  return after == definition_->labels.begin() ? std::string_view() : std::prev(after)->second;
}

std::string_view Clip::currentFrameLabel() const {
  return definition_ && definition_->labels.contains(frame_) ? currentLabel() : std::string_view();
}

int Clip::frameOf(std::string_view label) const {
  if (definition_) {
    // A label used twice resolves to its lowest frame, since the map is walked in frame order.
    for (const auto& [frame, text] : definition_->labels) {
      if (text == label) return frame;
    }
  }
  throw Error(describe() + ": the label " + std::string(label) + " is missing");
}

void Clip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void Clip::jump(int frame, bool playing) {
  if (frame < 1 || frame > totalFrames()) {
    throw Error(describe() + ": frame " + std::to_string(frame) + " is missing");
  }
  playing_ = playing;
  if (frame == frame_) return;
  show(frame);
  scriptPending_ = true;
  runPendingScript();
}

void Clip::advance() {
  if (!playing_ || totalFrames() == 1) return;
  // Wraps round: of 10 frames, 9 leads to 10 and 10 to 1. Stop frames count only when played into;
  // `gotoAndPlay` to one plays on.
  show(frame_ % totalFrames() + 1);
  if (definition_->stops.contains(frame_)) playing_ = false;
  scriptPending_ = true;
}

void Clip::runPendingScript() {
  // The flag is cleared before the script runs, so a script that jumps can set it afresh and run
  // the next one nested, and the stage's later call finds nothing left.
  if (!std::exchange(scriptPending_, false)) return;
  const auto found = scripts_.find(frame_);
  if (found == scripts_.end()) return;
  // A copy, because the script may replace its own entry through `addFrameScript` while it runs.
  const auto script = found->second;
  script();
}

void Clip::show(int frame) {
  frame_ = frame;
  for (const auto& [placement, object] : tracks_) {
    if (!object) continue;
    object->onFrame = !placement->frames || placement->frames->contains(frame);
    object->pose = placement->keys.at(frame);
  }
}

void Clip::applyState(std::string_view state) {
  for (const StateChange& change : parseState(state)) {
    DisplayObject& object = change.path.empty() ? *this : child<DisplayObject>(change.path);
    switch (change.kind) {
      case StateChange::Kind::SHOW: object.visible = true; break;
      case StateChange::Kind::HIDE: object.visible = false; break;
      // Offsets and turns add to the present values, so applying the same state twice moves an
      // object twice.
      case StateChange::Kind::X: object.x += change.value; break;
      case StateChange::Kind::Y: object.y += change.value; break;
      case StateChange::Kind::ROTATE:
        object.rotation += change.value;
        object.keepSharp();
        break;
      case StateChange::Kind::FRAME:
        (change.path.empty() ? *this : child(change.path)).gotoAndStop(static_cast<int>(change.value));
        break;
    }
  }
}

std::string Clip::describe() const { return definition_ ? definition_->source : path(); }

}  // namespace rt
