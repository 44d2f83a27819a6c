#include "runtime/clip/ArtWriter.h"

#include <set>

namespace rt {

namespace {

const std::set<std::string_view> PLACING{"transform", "opacity", "clip-path", "display"};
/// For each of these librsvg paints into a layer as large as the whole view.
const std::set<std::string_view> LAYERING{"opacity", "mask", "filter", "clip-path"};
const std::set<std::string_view> SHAPES{"path", "rect",     "circle",  "ellipse",
                                        "line", "polyline", "polygon", "text"};

bool paints(pugi::xml_node element, const char* paint) {
  return std::string_view(element.attribute(paint).as_string("none")) != "none";
}

bool hasPaintOpacity(pugi::xml_node element) {
  return element && (element.attribute("fill-opacity") || element.attribute("stroke-opacity") ||
                     hasPaintOpacity(element.parent()));
}

class ArtWriter {
 public:
  ArtWriter(SvgFiles& files, ArtDef::Purpose purpose)
      : files_(files), measuring_(purpose == ArtDef::Purpose::MEASURE) {}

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
    if (name == "id" || name.starts_with("data-") || (measuring_ && LAYERING.contains(name))) return;
    if (measuring_ && !urlIn(value).empty()) value = "black";
    if (name == "href" || name == "xlink:href") {
      markup_.body += " href=\"#" + idFor(files_.resolve(owner, value)) + "\"";
    } else if (name.find(':') == std::string_view::npos || name == "xml:space") {
      markup_.body.append(" ").append(name).append("=\"");
      const auto reference = urlIn(value);
      text(reference.empty() ? value : "url(#" + idFor(files_.resolve(owner, reference)) + ")");
      markup_.body += '"';
    }
  }

  /// Whether the element draws one shape in one paint, which looks the same faded through that paint as
  /// through a layer: a shape, or a link or a group that holds nothing else.
  bool fadesByPaint(pugi::xml_node node) {
    if (hasPaintOpacity(node) || (paints(node, "fill") && paints(node, "stroke"))) return false;
    const std::string_view kind = node.name();
    if (SHAPES.contains(kind)) return true;
    const pugi::xml_node inner = kind == "use" ? files_.linkOf(node)
                                 : kind == "g" ? onlyDrawn(node)
                                               : pugi::xml_node();
    // A filter or a mask inside would work on the faded paint rather than on the finished picture.
    return inner && !inner.attribute("opacity") && !inner.attribute("filter") && !inner.attribute("mask") &&
           fadesByPaint(inner);
  }

  /// Elements that the art is written without: definitions are borrowed as needed, and zones only answer
  /// taps.
  static bool leftOut(pugi::xml_node node) {
    const std::string_view kind = node.name();
    return node.type() != pugi::node_element || kind == "defs" || kind == "title" ||
           node.attribute("data-zone");
  }

  /// The group's one element that is drawn, if it has no other.
  static pugi::xml_node onlyDrawn(pugi::xml_node group) {
    pugi::xml_node only;
    for (const pugi::xml_node child : group.children()) {
      if (leftOut(child)) continue;
      if (only) return {};
      only = child;
    }
    return only;
  }

  void element(pugi::xml_node node, Role role) {
    const std::string_view kind = node.name();
    if (node.type() == pugi::node_pcdata) return text(node.value());
    if (leftOut(node)) return;
    markup_.body.append("<").append(kind);
    if (role == Role::BORROWED) markup_.body += " id=\"" + idFor(node) + "\"";
    for (const pugi::xml_attribute own : node.attributes()) {
      const std::string_view name = own.name();
      const bool placing = PLACING.contains(name) || (kind == "use" && (name == "x" || name == "y"));
      if ((role == Role::BARE && placing) || (role == Role::BORROWED && name == "display")) continue;
      if (name == "opacity" && fadesByPaint(node)) {
        attribute(node, "fill-opacity", own.value());
        attribute(node, "stroke-opacity", own.value());
      } else {
        attribute(node, name, own.value());
      }
    }
    markup_.body += ">";
    for (const pugi::xml_node child : node.children()) element(child, Role::PLAIN);
    markup_.body.append("</").append(kind).append(">");
  }

  SvgFiles& files_;
  bool measuring_;
  ArtDef::Markup markup_;
  std::map<pugi::xml_node, std::size_t> ids_;
  std::vector<pugi::xml_node> borrowed_;
};

}  // namespace

ArtDef::Markup writeArt(SvgFiles& files, const ArtRun& run, ArtDef::Purpose purpose) {
  return ArtWriter(files, purpose).write(run);
}

}  // namespace rt
