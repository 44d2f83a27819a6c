/*
 * Turns a parsed SVG tree into a `ClipDef`, a tree of placements. `readClip` collects an element's
 * timeline and hands the element to `readContent`, which goes through the children; `readElement`
 * then decides whether a child becomes a class, a field, a clip, a group, or nothing of its own.
 * Neighbours without structure are gathered into runs, for which `addArt` finds or makes a shared
 * `ArtDef`. A `Scope` carries the target list, style, matrix and frames downwards. The caches are
 * keyed by nodes of the parsed files, so `forgetUnused` has to empty them before files are let go.
 */
#include "runtime/clip/ClipReader.h"

#include <algorithm>
#include <utility>

#include "runtime/Error.h"
#include "runtime/clip/SvgGeometry.h"
#include "runtime/clip/Words.h"

namespace rt {

namespace {

/// Deeper than any drawing needs: only an element that borrows itself gets there.
constexpr int DEEPEST = 100;

// Children of other kinds, such as `defs` or `title`, are passed over when content, structure or
// outlines are read.
const std::set<std::string_view> DRAWN{"g",    "use",      "path",    "rect", "circle", "ellipse",
                                       "line", "polyline", "polygon", "text", "svg"};
// One of these on an element keeps it out of a run of still art. `data-like` is among them because
// it may bring in any of the others.
const std::set<std::string_view> STRUCTURE{"data-name",  "data-frame",  "data-keys",   "data-zone",
                                           "data-field", "data-class",  "data-like",   "data-set",
                                           "data-play",  "data-frames", "data-labels", "data-stops"};

bool is(pugi::xml_node element, std::string_view kind) { return kind == element.name(); }

// Opacity, transform, clip path and display are absent on purpose: they act on an element as a
// whole and are dealt with where it is placed.
bool isInherited(std::string_view name) {
  return name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font-") ||
         name == "color" || name == "text-anchor" || name == "letter-spacing" || name == "paint-order" ||
         name == "writing-mode";
}

ArtRun::Style inherit(ArtRun::Style style, pugi::xml_node element) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // The element's own value replaces the one handed down, and the element is noted with it, so
    // that a reference like url(#a) is looked up in the right file.
    if (isInherited(attribute.name())) style[attribute.name()] = {attribute.value(), element};
  }
  return style;
}

bool carriesStructure(pugi::xml_node element) {
  return std::ranges::any_of(element.attributes(),
                             [](auto attribute) { return STRUCTURE.contains(attribute.name()); });
}

Rgb parseColor(const std::string& text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    throw Error("a field's fill must be written #rrggbb");
  }
  // The short form doubles each digit: #f80 is read as ff8800.
  const std::string digits =
      text.size() == 7 ? text.substr(1) : std::string{text[1], text[1], text[2], text[2], text[3], text[3]};
  return std::stoul(digits, nullptr, 16);
}

// The element's own attributes override the style handed down. A fill that is not a plain hex
// colour, be it inherited or its own, makes the whole field fail.
Placement::Field readField(pugi::xml_node element, const ArtRun::Style& style) {
  const auto box = toNumbers(element.attribute("data-field").value());
  if (box.size() != 4) throw Error("data-field takes x, y, width and height");
  TextFormat format;
  for (const auto& [name, inherited] : inherit(style, element)) {
    const std::string& value = inherited.value;
    if (name == "font-family" && !value.empty()) format.font = splitWords(value, "'\",").at(0);
    if (name == "font-size") format.size = toNumber(value);
    if (name == "font-weight")
      format.weight = value == "bold" ? 700 : value == "normal" ? 400 : static_cast<int>(toNumber(value));
    if (name == "letter-spacing") format.letterSpacing = toNumber(value);
    if (name == "fill") format.color = parseColor(value);
    if (name == "text-anchor" && value == "middle") format.align = TextFormat::Align::CENTER;
    if (name == "text-anchor" && value == "end") format.align = TextFormat::Align::RIGHT;
  }
  format.leading = toNumber(element.attribute("data-leading").as_string("0"));
  format.wordWrap = element.attribute("data-wrap");
  // `child_value` gives only the text directly inside the element, not text within a nested
  // `tspan`.
  return {{box[0], box[1], box[2], box[3]}, format, element.child_value()};
}

/// An error that already says where it happened.
struct PlacedError : Error {
  using Error::Error;
};

// Counts one level of recursion for as long as it lives. It throws before counting, since a
// constructor that throws gets no destructor call; the depth is thus back at its old value after
// an error, and the reader can be used again.
class Descent {
 public:
  explicit Descent(int& depth) : depth_(depth) {
    if (depth_ == DEEPEST) throw Error("an element borrows itself");
    ++depth_;
  }
  ~Descent() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

std::shared_ptr<const ClipDef> ClipReader::read(std::string_view name) {
  const pugi::xml_node root = files_.root(name);
  return readClip(root, files_.fileOf(root), {});
}

// Looks on the element, then along its chain of `data-like` references. An attribute that is
// present but empty still ends the search. If none is found the result is a null attribute, whose
// `value()` is an empty string, which callers rely on.
pugi::xml_attribute ClipReader::data(pugi::xml_node element, const char* name) {
  const Descent descent(depth_);
  if (const auto own = element.attribute(name)) return own;
  const auto like = element.attribute("data-like");
  return like ? data(files_.resolve(element, like.value()), name) : pugi::xml_attribute();
}

bool ClipReader::hasStructure(pugi::xml_node element) {
  return carriesStructure(element) || holdsStructure(element);
}

// Asks only about what lies inside; the element's own attributes are left to `hasStructure`. A
// shape can hold nothing, and a `use` holds what it links to.
bool ClipReader::holdsStructure(pugi::xml_node element) {
  if (const auto known = structural_.find(element); known != structural_.end()) return known->second;
  if (!is(element, "use") && !is(element, "g") && !is(element, "svg")) return false;
  const Descent descent(depth_);
  const auto structural = [this](pugi::xml_node node) {
    return DRAWN.contains(node.name()) && hasStructure(node);
  };
  // The right side is evaluated before the entry is made, so an error thrown from deeper down
  // leaves no wrong answer in the cache.
  return structural_[element] = is(element, "use") ? structural(files_.linkOf(element))
                                                   : std::ranges::any_of(element.children(), structural);
}

std::shared_ptr<const ClipDef> ClipReader::readClip(pugi::xml_node element, std::string source,
                                                    const ArtRun::Style& style) {
  auto clip = std::make_shared<ClipDef>();
  clip->source = std::move(source);
  try {
    Scope scope{*clip, clip->placements, style};
    // A `use` that is a clip stands in for what it borrows: one clip, not one inside another.
    while (is(element, "use") && holdsStructure(element) && !data(element, "data-zone")) {
      readTimeline(element, *clip);
      // The style is taken from the `use` before `element` moves on to what it borrows.
      scope.style = inherit(scope.style, element);
      element = files_.linkOf(element);
      const Placement place = readPlace(element, scope, true);
      scope.matrix = place.matrix;
      // Opacity, a clip path or keys need an object to act on, so the content goes into a group
      // that carries them. The group already has the matrix, hence the fresh scope without one.
      if (place.alpha != 1 || place.clipOutline || !place.keys.empty()) {
        readTimeline(element, *clip);
        clip->placements.push_back(place);
        // The reference stays valid because the content is added to the group's own list, never to
        // `clip->placements`.
        auto& group = clip->placements.back().content.emplace<Placement::Group>();
        readContent(element, {*clip, group.placements, scope.style});
        return clip;
      }
    }
    readTimeline(element, *clip);
    readContent(element, scope);
  } catch (const PlacedError&) {
    throw;
  } catch (const Error& error) {
    throw PlacedError(clip->source + ": " + error.what());
  }
  return clip;
}

// Called once for each element that makes up the clip, the outermost `use` first. `merge` keeps
// labels already there, so for one frame the label of the `use` wins over that of the borrowed
// element.
void ClipReader::readTimeline(pugi::xml_node element, ClipDef& clip) {
  clip.labels.merge(parseLabels(data(element, "data-labels").value()));
  clip.stops.merge(parseFrames(data(element, "data-stops").value()));
  clip.autoplay = clip.autoplay || data(element, "data-play");
  // What is read later goes in front: a `use` with "a" that borrows an element with "b" gives
  // "b;a;", so the outer settings come last.
  clip.state = data(element, "data-set").value() + (";" + clip.state);
  parseState(clip.state);
  // The clip is as long as its last mentioned frame: without `data-frames`, a label on 12 and a
  // stop on 20 make it 20. The added " 1" keeps the set from being empty when `data-frames` is, as
  // `rbegin` needs an element.
  clip.totalFrames = std::max(
      {clip.totalFrames,
       *parseFrames(data(element, "data-frames").as_string("1") + std::string(" 1")).rbegin(),
       clip.labels.empty() ? 1 : clip.labels.rbegin()->first, clip.stops.empty() ? 1 : *clip.stops.rbegin()});
}

/// Reads what an element draws, its own place having been dealt with.
void ClipReader::readContent(pugi::xml_node element, Scope scope) {
  const Descent descent(depth_);
  if (data(element, "data-zone")) {
    scope.placements.push_back(
        {.content = Placement::Zone{readOutline(element)}, .matrix = scope.matrix, .frames = scope.frames});
    return;
  }
  if (!holdsStructure(element) && !is(element, "svg")) {
    // The run is marked bare because the matrix, opacity and clip path are already in the
    // placement or scope; written into the art as well, they would apply twice. A `g` without
    // children yields no art.
    if (!is(element, "g") || element.first_child()) addArt({{element}, scope.style, true}, scope);
    return;
  }
  // The content is split into separate display objects, so no single picture is left for a filter
  // or mask to work on.
  if (element.attribute("filter") || element.attribute("mask"))
    throw Error("a group with structure cannot have a filter or a mask");
  scope.style = inherit(scope.style, element);
  if (is(element, "use")) return readElement(files_.linkOf(element), scope, true);
  readChildren(element, scope);
}

// Path, path, named group, rect gives three placements: art of two paths, the clip, art of one
// rect. Ending the run before each structured child keeps the drawing order.
void ClipReader::readChildren(pugi::xml_node parent, const Scope& scope) {
  std::vector<pugi::xml_node> still;
  const auto endRun = [&] {
    if (!still.empty()) addArt({std::exchange(still, {}), scope.style}, scope);
  };
  for (const pugi::xml_node child : parent.children()) {
    // Skipped without ending the run, so a `title` between two paths does not split them.
    if (!DRAWN.contains(child.name())) continue;
    if (hasStructure(child)) {
      endRun();
      readElement(child, scope);
    } else {
      still.push_back(child);
    }
  }
  endRun();
}

Placement ClipReader::readPlace(pugi::xml_node element, const Scope& scope, bool borrowed) {
  Placement place{.matrix = scope.matrix * placeOf(element), .frames = scope.frames};
  place.alpha = toNumber(element.attribute("opacity").as_string("1"));
  // An element hidden in its own place is still shown where a `use` borrows it.
  place.visible = borrowed || std::string_view(element.attribute("display").value()) != "none";
  if (const auto reference = urlIn(element.attribute("clip-path").value()); !reference.empty()) {
    // SVG applies a clip path before a `use` moves its content by x and y.
    const Matrix offset =
        placeOf(element).inverted() * parseTransform(element.attribute("transform").value());
    place.clipOutline = Outline().append(readOutline(files_.resolve(element, reference)), offset);
  }
  // Keys run on the timeline of the surrounding clip, so that clip must last at least until the
  // final key.
  place.keys = Keyframes::parse(data(element, "data-keys").value());
  scope.clip.totalFrames = std::max(scope.clip.totalFrames, place.keys.lastFrame());
  return place;
}

void ClipReader::readElement(pugi::xml_node element, const Scope& scope, bool borrowed) {
  Placement place = readPlace(element, scope, borrowed);
  place.name = data(element, "data-name").value();
  if (FrameSet frames = parseFrames(data(element, "data-frame").value()); !frames.empty()) {
    // Done before the frames are narrowed: in a group shown on 1 to 3, a child on 3 and 4 is left
    // with 3, yet the clip gets at least 4 frames. If nothing is left, the set is empty rather
    // than unset, which means no frame instead of every frame.
    scope.clip.totalFrames = std::max(scope.clip.totalFrames, *frames.rbegin());
    if (scope.frames) std::erase_if(frames, [&](int frame) { return !scope.frames->contains(frame); });
    place.frames = std::move(frames);
  }

  // The order of the cases matters: a class or a field may also have a name, and must not become a
  // clip because of it.
  if (const auto className = data(element, "data-class")) {
    place.content = Placement::Class{className.value()};
  } else if (element.attribute("data-field")) {
    place.content = readField(element, scope.style);
  } else if (!place.name.empty() || data(element, "data-set") || data(element, "data-play")) {
    place.content = readClip(element, scope.clip.source + " " + place.name, scope.style);
  } else if (place.alpha != 1 || !place.visible || place.clipOutline || !place.keys.empty()) {
    // The group's content starts without matrix and frames, since `place` holds both. It is read
    // before `place` is moved into the list below.
    readContent(element, {scope.clip, place.content.emplace<Placement::Group>().placements, scope.style});
  } else {
    // Nothing here needs an object of its own, so the content joins the surrounding list and takes
    // the matrix and frames along.
    return readContent(element, {scope.clip, scope.placements, scope.style, place.matrix, place.frames});
  }
  scope.placements.push_back(std::move(place));
}

// Leaves the element's own place to the caller; each part inside is moved by its own.
Outline ClipReader::readOutline(pugi::xml_node element) {
  const Descent descent(depth_);
  if (!is(element, "use") && !is(element, "g") && !is(element, "clipPath")) return outlineOf(element);
  Outline outline;
  const auto add = [&](pugi::xml_node part) { outline.append(readOutline(part), placeOf(part)); };
  if (is(element, "use")) add(files_.linkOf(element));
  for (const pugi::xml_node child : element.children()) {
    if (DRAWN.contains(child.name())) add(child);
  }
  return outline;
}

void ClipReader::addArt(ArtRun run, const Scope& scope) {
  const pugi::xml_node key = run.elements.front();
  // Several runs may start at the same element, with other neighbours or another inherited style,
  // so the whole run is compared.
  auto [entry, last] = runs_.equal_range(key);
  while (entry != last && entry->second.first != run) ++entry;
  std::shared_ptr<const ArtDef> art = entry == last ? nullptr : entry->second.second.lock();
  if (!art) {
    // The art is written again whenever its raster is drawn: the files it lies in are kept while it lives.
    std::vector<std::shared_ptr<const void>> held;
    for (const pugi::xml_node element : run.elements) held.push_back(files_.hold(element));
    for (const auto& [property, inherited] : run.style) {
      if (inherited.from) held.push_back(files_.hold(inherited.from));
    }
    std::ranges::sort(held);
    held.erase(std::ranges::unique(held).begin(), held.end());
    // The held files keep the nodes in `run` valid for as long as the art lives. `files` is
    // captured by reference and must outlive the art. `run` is copied here because it is moved
    // into `runs_` below.
    auto write = [&files = files_, run, held = std::move(held)](ArtDef::Purpose purpose) {
      return writeArt(files, run, purpose);
    };
    art = std::make_shared<ArtDef>(scope.clip.source, std::move(write));
    if (entry == last) {
      runs_.emplace(key, std::pair{std::move(run), art});
    } else {
      // The run was known but its art is gone, so its entry is used again instead of adding a
      // second.
      entry->second.second = art;
    }
  }
  scope.placements.push_back({.content = std::move(art), .matrix = scope.matrix, .frames = scope.frames});
}

void ClipReader::forgetUnused() {
  // Must come before the files go: these entries are keyed by nodes, and a file parsed later at
  // the same address could match a stale one. Entries that stay have living art, which holds their
  // files.
  std::erase_if(runs_, [](const auto& entry) { return entry.second.second.expired(); });
  structural_.clear();
  files_.forgetUnheld();
}

}  // namespace rt
