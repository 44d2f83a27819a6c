#pragma once

#include "runtime/clip/ArtWriter.h"
#include "runtime/clip/ClipDef.h"

namespace rt {

/// Splits SVG files into structure and runs of still art, as docs/clips.md describes.
class ClipReader {
 public:
  explicit ClipReader(SvgFiles& files) : files_(files) {}

  /// Throws `Error`, naming the file and the child.
  std::shared_ptr<const ClipDef> read(std::string_view name);
  /// Lets go of the parsed files that no definition read from them still uses, and of what was found in them.
  void forgetUnused();

 private:
  /// Where the elements being read go, and what they take from the unnamed groups around them.
  struct Scope {
    ClipDef& clip;
    std::vector<Placement>& placements;
    ArtRun::Style style;
    Matrix matrix;
    std::optional<FrameSet> frames;
  };

  pugi::xml_attribute data(pugi::xml_node element, const char* name);
  bool hasStructure(pugi::xml_node element);
  bool holdsStructure(pugi::xml_node element);

  std::shared_ptr<const ClipDef> readClip(pugi::xml_node element, std::string source,
                                          const ArtRun::Style& style);
  void readTimeline(pugi::xml_node element, ClipDef& clip);
  void readContent(pugi::xml_node element, Scope scope);
  void readChildren(pugi::xml_node parent, const Scope& scope);
  void readElement(pugi::xml_node element, const Scope& scope, bool borrowed = false);
  Placement readPlace(pugi::xml_node element, const Scope& scope, bool borrowed);
  Outline readOutline(pugi::xml_node element);
  void addArt(ArtRun run, const Scope& scope);

  SvgFiles& files_;
  std::map<pugi::xml_node, bool> structural_;
  /// By first element. Clips that borrow the same art share it, and so its rasters, while one of them lives.
  std::multimap<pugi::xml_node, std::pair<ArtRun, std::weak_ptr<const ArtDef>>> runs_;
  int depth_ = 0;
};

}  // namespace rt
