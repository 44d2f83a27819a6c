/*
 * Indexes the `.svg` files of a folder by stem, parses them on demand and follows references
 * between their nodes. `load` fills `files_` and the reverse index `byDocument_`, which leads from
 * a node's root back to its file. Nodes and id keys point into the parsed documents, so they last
 * only as long as the owning `File`; `hold` shares that ownership and `forgetUnheld` checks for
 * it.
 */
#include "runtime/clip/SvgFiles.h"

#include <algorithm>
#include <filesystem>

#include "runtime/Error.h"
#include "runtime/Files.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

// The keys are views of the attribute text inside the document, so the map must not outlive it.
// Nodes without an id are skipped, but their children are still visited.
void collectIds(pugi::xml_node node, std::unordered_map<std::string_view, pugi::xml_node>& ids,
                const std::string& file) {
  const std::string_view id = node.attribute("id").value();
  if (!id.empty() && !ids.emplace(id, node).second)
    throw Error(file + ": the id " + std::string(id) + " is used twice");
  for (const pugi::xml_node child : node.children()) collectIds(child, ids, file);
}

}  // namespace

// "url(#a)" gives "#a": the bracket is at 6, less 4 leaves two characters. The result is a view of
// `value`.
std::string_view urlIn(std::string_view value) {
  if (!value.starts_with("url(")) return {};
  return value.substr(4, value.find(')') - 4);
}

SvgFiles::SvgFiles(const std::string& folder) {
  // With the error code, a folder that cannot be opened leaves the index empty instead of
  // throwing.
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".svg") continue;
    // Subfolders share one set of names, so "a/Door.svg" and "b/Door.svg" clash.
    const auto [other, added] = paths_.emplace(path.stem(), path);
    if (!added) throw Error(path.string() + " has the same name as " + other->second);
    if (path.parent_path().filename() == "kit") kitNames_.push_back(path.stem());
  }
}

const SvgFiles::File& SvgFiles::load(std::string_view name) {
  if (const auto loaded = files_.find(name); loaded != files_.end()) return *loaded->second;
  auto file = std::make_shared<File>();
  file->name = std::string(name) + ".svg";
  const auto path = paths_.find(name);
  const auto text = path == paths_.end() ? std::nullopt : readFile(path->second);
  if (!text) throw Error(file->name + ": the file is missing");
  if (const auto parsed = file->document.load_buffer(text->data(), text->size()); !parsed) {
    const auto line =
        std::count(text->begin(), text->begin() + std::min<long>(parsed.offset, text->size()), '\n') + 1;
    throw Error(file->name + ":" + std::to_string(line) + ": " + parsed.description());
  }
  if (!file->document.child("svg")) throw Error(file->name + ": the file is no SVG");
  // Everything that can reject the file comes before it is registered, so a broken one leaves no
  // entry behind and fails again when next asked for.
  collectIds(file->document, file->ids, file->name);
  byDocument_[file->document] = file.get();
  return *files_.emplace(name, std::move(file)).first->second;
}

const SvgFiles::Ids& SvgFiles::kitIds() {
  if (!kitIds_.empty()) return kitIds_;
  // Filled apart, so that an error midway does not leave a partial set that would pass for the
  // whole.
  Ids all;
  for (const std::string& name : kitNames_)
    collectIds(load(name).document, all, "the kit's " + name + ".svg");
  return kitIds_ = std::move(all);
}

pugi::xml_node SvgFiles::root(std::string_view name) { return load(name).document.child("svg"); }

pugi::xml_node SvgFiles::resolve(pugi::xml_node from, std::string_view reference) {
  const File& own = *byDocument_.at(from.root());
  if (const auto hash = reference.find('#'); hash != std::string_view::npos) {
    const auto id = reference.substr(hash + 1);
    // Only the stem counts: "../kit/Door.svg#a" looks for "a" in "Door", wherever that lies.
    const Ids& ids = hash == 0 ? own.ids : load(fs::path(reference.substr(0, hash)).stem().string()).ids;
    if (const auto found = ids.find(id); found != ids.end()) return found->second;
    if (hash == 0 && kitIds().contains(id)) return kitIds().at(id);
  }
  throw Error(own.name + ": nothing is found at \"" + std::string(reference) + "\"");
}

pugi::xml_node SvgFiles::linkOf(pugi::xml_node element) {
  const auto link = element.attribute("href") ? element.attribute("href") : element.attribute("xlink:href");
  return link ? resolve(element, link.value()) : pugi::xml_node();
}

const std::string& SvgFiles::fileOf(pugi::xml_node node) const { return byDocument_.at(node.root())->name; }

std::shared_ptr<const void> SvgFiles::hold(pugi::xml_node node) const {
  return byDocument_.at(node.root())->shared_from_this();
}

void SvgFiles::forgetUnheld() {
  std::erase_if(files_, [this](const auto& named) {
    const auto& [stem, file] = named;
    // One count is the map's own; more means a holder. The kit's files stay because `kitIds_`
    // points into them.
    if (file.use_count() > 1 || std::ranges::count(kitNames_, stem) > 0) return false;
    byDocument_.erase(file->document);
    return true;
  });
}

}  // namespace rt
