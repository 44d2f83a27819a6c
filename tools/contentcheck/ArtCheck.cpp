/*
 * Finds art that would draw wrongly, slowly or not at all. A check walks the SVG tree of the named
 * file for elements, attributes, fonts and costly effects, then walks the placements built from
 * the same name and rasterises their art. Both walks add to one list of findings, which is handed
 * over and emptied at the end. An error from the library becomes a finding too, so the caller can
 * go on to the next name.
 */
#include "contentcheck/ArtCheck.h"

#include <algorithm>
#include <utility>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/clip/ArtWriter.h"
#include "runtime/clip/Words.h"

namespace contentcheck {

namespace {

const std::set<std::string_view> SUPPORTED{"svg",
                                           "title",
                                           "desc",
                                           "defs",
                                           "g",
                                           "use",
                                           "path",
                                           "rect",
                                           "circle",
                                           "ellipse",
                                           "line",
                                           "polyline",
                                           "polygon",
                                           "text",
                                           "tspan",
                                           "linearGradient",
                                           "radialGradient",
                                           "stop",
                                           "clipPath",
                                           "mask",
                                           "pattern",
                                           "filter",
                                           "feGaussianBlur",
                                           "feOffset",
                                           "feDropShadow",
                                           "feColorMatrix",
                                           "feFlood",
                                           "feComposite",
                                           "feMerge",
                                           "feMergeNode",
                                           "feBlend"};
const std::set<std::string_view> DATA_ATTRIBUTES{
    "data-name", "data-zone",   "data-field",  "data-leading", "data-wrap", "data-class", "data-frame",
    "data-keys", "data-frames", "data-labels", "data-stops",   "data-play", "data-like",  "data-set"};
const std::set<std::string_view> FONTS{"Klee One", "BIZ UDPGothic"};
/// The buttons' invisible hit area.
constexpr std::string_view MEANT_TO_BE_EMPTY = "scrollDummyBmp";

/// In square units. A blur or a pattern over more takes longer than a frame to draw.
constexpr double LARGEST_SLOW_AREA = 300 * 300;
/// Small enough to be quick, large enough for a hairline to leave a trace.
constexpr double TRIAL_SCALE = 0.5;

// Bounds alone prove nothing, since art can have an extent and still be transparent. A trial
// raster settles it: one pixel that is not zero is enough.
bool drawsSomething(const rt::ArtDef& art) {
  if (art.bounds().empty()) return false;
  const auto raster = art.raster(rt::Matrix::scaling(TRIAL_SCALE, TRIAL_SCALE));
  return std::ranges::any_of(raster->image.pixels(), [](std::uint32_t pixel) { return pixel != 0; });
}

}  // namespace

ArtCheck::ArtCheck() : files_(rt::runtime().packageDir + "/assets") {}

Findings ArtCheck::check(const std::string& name) {
  if (name == MEANT_TO_BE_EMPTY) return {};
  file_ = name + ".svg";
  try {
    // The font given here is the one that text is checked against when no element around it names
    // a font.
    checkElement(files_.root(name), "Klee One");
    // This runs for every name, because it also reports single pieces of art. Only the names with
    // the two endings below must show something.
    const bool shows = checkPlacements(rt::runtime().library.definition(name)->placements, file_);
    if (!shows && (name.ends_with("_BMP") || name.ends_with("_MC")))
      findings_.push_back(file_ + ": the picture is empty");
  } catch (const rt::Error& error) {
    // An error ends the check of this file, but the findings gathered before it are kept.
    findings_.push_back(error.what());
  }
  return std::exchange(findings_, {});
}

// The font is passed by value, so a font-family reaches this element and its descendants but not
// its siblings. An unsupported element is reported and its children are still walked.
void ArtCheck::checkElement(pugi::xml_node element, std::string fontFamily) {
  const std::string kind = element.name();
  if (!SUPPORTED.contains(kind)) findings_.push_back(file_ + ": <" + kind + "> is slow or unsupported");
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string name = attribute.name(), value = attribute.value();
    if (name == "class" || name == "style" || value.find("var(") != std::string::npos ||
        (name.starts_with("data-") && !DATA_ATTRIBUTES.contains(name))) {
      findings_.push_back(file_ + ": " + name + "=\"" + value + "\" is unsupported");
    }
    // Only the first family of a list counts: "Klee One, serif" is checked as Klee One.
    if (name == "font-family" && !value.empty()) fontFamily = rt::splitWords(value, "'\",").at(0);
    if (const auto reference = rt::urlIn(value); !reference.empty()) {
      const std::string_view target = files_.resolve(element, reference).name();
      // Gradients, masks and clip paths are referenced in the same way but are not measured.
      if (target == "filter" || target == "pattern") checkCost(element);
    }
  }
  files_.linkOf(element);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) checkElement(child, fontFamily);
    if (child.type() == pugi::node_pcdata && (kind == "text" || kind == "tspan"))
      checkText(child.value(), fontFamily);
  }
}

// Writes the element as art of its own, children included, and measures its bounding box. 300 by
// 300 still passes, 301 by 300 does not.
void ArtCheck::checkCost(pugi::xml_node element) {
  const rt::ArtDef art(
      file_, [&](rt::ArtDef::Purpose purpose) { return rt::writeArt(files_, {{element}}, purpose); });
  if (art.bounds().width * art.bounds().height > LARGEST_SLOW_AREA) {
    findings_.push_back(file_ + ": a <" + element.name() +
                        "> this large is too slow with a filter or a pattern");
  }
}

void ArtCheck::checkText(std::string_view text, const std::string& fontFamily) {
  if (!FONTS.contains(fontFamily))
    return findings_.push_back(file_ + ": the font " + fontFamily + " is not installed with the game");
  // The field has no size, because it is only asked whether the font has the character, never how
  // the text is laid out.
  rt::TextField field({}, {.font = fontFamily});
  for (const std::string& character : characters(text)) {
    field.setText(character);
    if (!field.fontCoversText()) findings_.push_back(file_ + ": " + fontFamily + " lacks " + character);
  }
}

bool ArtCheck::checkPlacements(const std::vector<rt::Placement>& placements, const std::string& source) {
  bool shows = false;
  for (const rt::Placement& placement : placements) {
    if (const auto* art = std::get_if<std::shared_ptr<const rt::ArtDef>>(&placement.content)) {
      // The insertion fails for art met before, in this file or an earlier one, so each piece is
      // rasterised once. Art that draws nothing still counts as shown, or the file would be
      // reported as empty as well.
      if (drawn_.insert(art->get()).second && !drawsSomething(**art))
        findings_.push_back(source + ": some art draws nothing");
      shows = true;
    } else if (const auto* clip = std::get_if<std::shared_ptr<const rt::ClipDef>>(&placement.content)) {
      // The |= evaluates its right side even when something already shows, so no nested clip is
      // skipped. A clip's faults go under its own source, a group's under that of its parent. Text
      // fields match no branch and do not count as shown.
      shows |= checkPlacements((*clip)->placements, (*clip)->source);
    } else if (const auto* group = std::get_if<rt::Placement::Group>(&placement.content)) {
      shows |= checkPlacements(group->placements, source);
    }
  }
  return shows;
}

}  // namespace contentcheck
