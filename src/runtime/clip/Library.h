#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

namespace rt {

/// The clips and pictures under one folder, by file name, and the C++ classes that can be created by name.
/// Files are read on first use; a broken one is an `Error` that names it.
class Library {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  explicit Library(const std::string& folder);
  ~Library();

  bool has(std::string_view name) const;
  std::vector<std::string> names() const;
  std::string pathOf(std::string_view name) const;
  /// Throws `Error` if there is no such file.
  std::shared_ptr<const ClipDef> definition(std::string_view name);
  /// The same, but not kept among the most recently used once nothing holds it: for a clip read only to paint
  /// a picture of it, which the raster cache then keeps.
  std::shared_ptr<const ClipDef> definitionForPicture(std::string_view name);
  Rect viewBox(std::string_view name);
  /// Lets go of the parsed files that no definition still in use was read from; they are read again when
  /// next asked for. On the loop's thread, between frames.
  void forgetUnused();
  /// The same once a scene is left: of the definitions that nothing holds, only those that it or the scene
  /// before it asked for stay kept.
  void leaveScene();

  /// A new picture of the file's first frame, painted when first shown; null if there is no such file. It
  /// must not outlive the library.
  std::shared_ptr<BitmapData> picture(std::string_view name);

  /// Returns the factory that this one replaces, if any. An empty factory takes the class away.
  static Factory registerClass(std::string className, Factory factory);
  static bool hasClass(std::string_view className);
  /// A new object of the registered class; null if there is none, or it is no `T`.
  template <class T = Clip>
  static std::shared_ptr<T> create(std::string_view className) {
    return std::dynamic_pointer_cast<T>(createClip(className));
  }

 private:
  static std::shared_ptr<Clip> createClip(std::string_view className);

  struct Contents;
  std::unique_ptr<Contents> contents_;
};

/// Makes a class known by name for the whole run. Define one beside the class:
///     const rt::ClassRegistration<HAKO_HARU> registration{"hako.HAKO_HARU"};
template <class T>
struct ClassRegistration {
  explicit ClassRegistration(std::string className) {
    Library::registerClass(std::move(className), [] { return std::make_shared<T>(); });
  }
};

}  // namespace rt
