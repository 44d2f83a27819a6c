#include "runtime/clip/Library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "runtime/Error.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Words.h"

namespace rt {

namespace {

/// About the clips of the screens and of two stages.
constexpr std::size_t KEPT_DEFINITIONS = 64;
/// The scenes whose clips are kept: the one being left and the one before it.
constexpr std::uint64_t KEPT_SCENES = 2;

/// A function, so that it exists before the first registration at start-up.
std::map<std::string, Library::Factory, std::less<>>& classes() {
  static std::map<std::string, Library::Factory, std::less<>> registered;
  return registered;
}

}  // namespace

struct Library::Contents {
  explicit Contents(const std::string& folder) : files(folder) {}

  SvgFiles files;
  ClipReader reader{files};
  /// Every definition that something still holds, so that one file is never read twice at once.
  std::map<std::string, std::weak_ptr<const ClipDef>, std::less<>> definitions;
  struct Kept {
    std::shared_ptr<const ClipDef> definition;
    /// The number of the scene that last asked for it.
    std::uint64_t scene;
  };
  /// The most recently asked for, kept though nothing holds them: the clips of every screen, and those of a
  /// scene that is left and entered again, are not read again. Only those of the last scenes are kept, so
  /// that what is kept depends on where the player is, not on how far they have played.
  std::deque<Kept> recent;
  std::uint64_t scene = 0;
};

Library::Library(const std::string& folder) : contents_(std::make_unique<Contents>(folder)) {}

Library::~Library() = default;

bool Library::has(std::string_view name) const { return contents_->files.paths().contains(name); }

std::vector<std::string> Library::names() const {
  std::vector<std::string> all;
  for (const auto& [name, path] : contents_->files.paths()) all.push_back(name);
  return all;
}

std::string Library::pathOf(std::string_view name) const {
  return has(name) ? contents_->files.paths().find(name)->second : "";
}

std::shared_ptr<const ClipDef> Library::definition(std::string_view name) {
  auto definition = definitionForPicture(name);
  auto& recent = contents_->recent;
  if (const auto kept = std::ranges::find(recent, definition, &Contents::Kept::definition);
      kept != recent.end())
    recent.erase(kept);
  recent.push_front({definition, contents_->scene});
  if (recent.size() > KEPT_DEFINITIONS) recent.pop_back();
  return definition;
}

std::shared_ptr<const ClipDef> Library::definitionForPicture(std::string_view name) {
  auto& [files, reader, definitions, recent, scene] = *contents_;
  auto known = definitions.find(name);
  std::shared_ptr<const ClipDef> definition = known == definitions.end() ? nullptr : known->second.lock();
  if (!definition) {
    definition = reader.read(name);
    if (known == definitions.end()) known = definitions.emplace(name, definition).first;
    known->second = definition;
  }
  return definition;
}

Rect Library::viewBox(std::string_view name) {
  const auto box = toNumbers(contents_->files.root(name).attribute("viewBox").value());
  if (box.size() != 4) throw Error(std::string(name) + ".svg: the viewBox is missing");
  return {box[0], box[1], box[2], box[3]};
}

void Library::forgetUnused() { contents_->reader.forgetUnused(); }

void Library::leaveScene() {
  const std::uint64_t left = contents_->scene++;
  std::erase_if(contents_->recent,
                [left](const Contents::Kept& kept) { return kept.scene + KEPT_SCENES <= left; });
  forgetUnused();
}

std::shared_ptr<BitmapData> Library::picture(std::string_view name) {
  if (!has(name)) return nullptr;
  const Rect box = viewBox(name);
  // A picture may be kept for the whole run; it asks for its definition only when it is painted, so that it
  // does not keep the files it is read from, and those it refers to, parsed all that while.
  const auto paint = [this, box, name = std::string(name)](BitmapData& picture) {
    picture.draw(Clip(definition(name)), Matrix::translation(-box.x, -box.y));
  };
  // The parts at the scale that `draw` gives them: the density, since a translation does not count.
  const auto prepare = [this, name = std::string(name)](double density) {
    return Clip(definition(name)).drawAhead(Matrix::scaling(density, density), false);
  };
  return BitmapData::lazy(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)),
                          paint, prepare);
}

Library::Factory Library::registerClass(std::string className, Factory factory) {
  auto replaced = classes().extract(className);
  if (factory) classes().emplace(std::move(className), std::move(factory));
  return replaced ? std::move(replaced.mapped()) : Factory{};
}

bool Library::hasClass(std::string_view className) { return classes().contains(className); }

std::shared_ptr<Clip> Library::createClip(std::string_view className) {
  const auto found = classes().find(className);
  return found == classes().end() ? nullptr : found->second();
}

}  // namespace rt
