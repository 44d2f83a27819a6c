#pragma once

#include "runtime/clip/Art.h"
#include "runtime/clip/SvgFiles.h"

namespace rt {

/// Neighbouring elements of still art, cut out of their file.
struct ArtRun {
  struct Inherited {
    std::string value;
    /// The element that gave the value, against whose file a reference in it is resolved.
    pugi::xml_node from;

    friend bool operator==(const Inherited&, const Inherited&) = default;
  };
  using Style = std::map<std::string, Inherited>;

  std::vector<pugi::xml_node> elements;
  /// What the ancestors would have handed down: fill, stroke, font and the like.
  Style style;
  /// The run is one element whose place, opacity and mask belong to the display object made from it.
  bool bare = false;

  friend bool operator==(const ArtRun&, const ArtRun&) = default;
};

/// Writes a run as SVG that stands alone, with a copy of everything it borrows. Throws `Error`.
ArtDef::Markup writeArt(SvgFiles& files, const ArtRun& run, ArtDef::Purpose purpose);

}  // namespace rt
