#include "runtime/clip/ArtWriter.h"

#include <set>

namespace rt {

namespace {

const std::set<std::string_view> PLACING{"transform", "opacity", "clip-path", "display"};

class ArtWriter {
 public:
  ArtWriter(SvgFiles& files, bool withFilters) : files_(files), withFilters_(withFilters) {}

  ArtDef::Markup write(const ArtRun& run) {
    markup_.body = "<g";
    for (const auto& [name, inherited] : run.style) attribute(inherited.from, name, inherited.value);
    markup_.body += ">";
    for (const pugi::xml_node node : run.elements) element(node, run.bare ? Role::BARE : Role::PLAIN);
    markup_.body += "</g><defs>";
    // Writing one definition may add more.
    for (std::size_t i = 0; i < borrowed_.size(); ++i) element(borrowed_[i], Role::BORROWED);
    markup_.body += "</defs>";
    return std::move(markup_);
  }

 private:
  enum class Role { PLAIN, BARE, BORROWED };

  /// Files choose their ids freely, so every definition is renamed on the way in.
  std::string idFor(pugi::xml_node target) {
    const auto [entry, added] = ids_.emplace(target, borrowed_.size());
    if (added) borrowed_.push_back(target);
    return "d" + std::to_string(entry->second);
  }

  void text(std::string_view raw) {
    for (const char byte : raw) {
      switch (byte) {
        case '<': markup_.body += "&lt;"; break;
        case '&': markup_.body += "&amp;"; break;
        case '"': markup_.body += "&quot;"; break;
        default: markup_.body += byte;
      }
    }
  }

  void attribute(pugi::xml_node owner, std::string_view name, std::string_view value) {
    if (name == "filter") markup_.hasFilter = true;
    if (name == "id" || name.starts_with("data-") || (name == "filter" && !withFilters_)) return;
    if (name == "href" || name == "xlink:href") {
      markup_.body += " href=\"#" + idFor(files_.resolve(owner, value)) + "\"";
    } else if (name.find(':') == std::string_view::npos || name == "xml:space") {
      markup_.body.append(" ").append(name).append("=\"");
      const auto reference = urlIn(value);
      text(reference.empty() ? value : "url(#" + idFor(files_.resolve(owner, reference)) + ")");
      markup_.body += '"';
    }
  }

  void element(pugi::xml_node node, Role role) {
    const std::string_view kind = node.name();
    if (node.type() == pugi::node_pcdata) return text(node.value());
    if (node.type() != pugi::node_element || kind == "defs" || kind == "title" || node.attribute("data-zone")) return;
    markup_.body.append("<").append(kind);
    if (role == Role::BORROWED) markup_.body += " id=\"" + idFor(node) + "\"";
    for (const pugi::xml_attribute own : node.attributes()) {
      const std::string_view name = own.name();
      const bool placing = PLACING.contains(name) || (kind == "use" && (name == "x" || name == "y"));
      if ((role == Role::BARE && placing) || (role == Role::BORROWED && name == "display")) continue;
      attribute(node, name, own.value());
    }
    markup_.body += ">";
    for (const pugi::xml_node child : node.children()) element(child, Role::PLAIN);
    markup_.body.append("</").append(kind).append(">");
  }

  SvgFiles& files_;
  bool withFilters_;
  ArtDef::Markup markup_;
  std::map<pugi::xml_node, std::size_t> ids_;
  std::vector<pugi::xml_node> borrowed_;
};

}  // namespace

ArtDef::Markup writeArt(SvgFiles& files, const ArtRun& run, bool withFilters) {
  return ArtWriter(files, withFilters).write(run);
}

}  // namespace rt
