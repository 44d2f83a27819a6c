#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

/// The SVG files under one folder, by name. Each is parsed on first use and kept, so that its nodes stay
/// valid, until `forgetUnheld` finds that nothing holds it; the kit's files are kept for good.
class SvgFiles {
 public:
  explicit SvgFiles(const std::string& folder);

  const std::map<std::string, std::string, std::less<>>& paths() const { return paths_; }
  /// The file's `<svg>` element. Throws `Error`.
  pugi::xml_node root(std::string_view name);
  /// Follows "#id" (in the node's own file, then in the kit) or "file.svg#id". Throws `Error`.
  pugi::xml_node resolve(pugi::xml_node from, std::string_view reference);
  /// What a `<use>` or a gradient refers to; empty if nothing.
  pugi::xml_node linkOf(pugi::xml_node element);
  /// "Name.svg"
  const std::string& fileOf(pugi::xml_node node) const;
  /// Keeps the node's file parsed while the holder lives.
  std::shared_ptr<const void> hold(pugi::xml_node node) const;
  /// Lets go of every parsed file that nothing holds, but for the kit's: their nodes are no longer valid.
  void forgetUnheld();

 private:
  using Ids = std::unordered_map<std::string_view, pugi::xml_node>;
  struct File : std::enable_shared_from_this<File> {
    /// "Name.svg"
    std::string name;
    pugi::xml_document document;
    Ids ids;
  };

  const File& load(std::string_view name);
  const Ids& kitIds();

  std::map<std::string, std::string, std::less<>> paths_;
  std::vector<std::string> kitNames_;
  std::map<std::string, std::shared_ptr<File>, std::less<>> files_;
  std::map<pugi::xml_node, const File*> byDocument_;
  Ids kitIds_;
};

/// The reference inside a value of the form "url(…)"; empty for any other value.
std::string_view urlIn(std::string_view value);

}  // namespace rt
