#pragma once

#include <set>

#include "contentcheck/Findings.h"
#include "runtime/clip/ClipDef.h"
#include "runtime/clip/SvgFiles.h"

namespace contentcheck {

/// Checks the files of the current runtime's library for what the SVG renderer would get wrong in silence.
class ArtCheck {
 public:
  ArtCheck();

  Findings check(const std::string& name);

 private:
  void checkElement(pugi::xml_node element, std::string fontFamily);
  void checkCost(pugi::xml_node element);
  void checkText(std::string_view text, const std::string& fontFamily);
  /// False if there is nothing to see in them.
  bool checkPlacements(const std::vector<rt::Placement>& placements, const std::string& source);

  rt::SvgFiles files_;
  /// Files share what they borrow, and once is enough.
  std::set<const rt::ArtDef*> drawn_;
  std::string file_;
  Findings findings_;
};

}  // namespace contentcheck
