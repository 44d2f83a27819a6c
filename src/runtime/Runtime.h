#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Device.h"
#include "runtime/Loop.h"
#include "runtime/clip/Library.h"
#include "runtime/display/Stage.h"
#include "runtime/native/Extension.h"
#include "runtime/net/Http.h"
#include "runtime/sound/Mixer.h"

namespace rt {

class ArtMeasures;
class RasterCache;

/// Everything that the runtime takes from outside.
struct Environment {
  const Clock& clock;
  Platform& platform;
  Device device;
  /// The read-only folder with `assets/`, `textfile/`, the application descriptor and the art measures.
  std::string packageDir;
  /// The folder that the app may write to.
  std::string storageDir;
  std::uint64_t randomSeed = 1;
  /// Threads that draw still art ahead of need; with none, the loop draws all of it when first shown.
  int drawingThreads = 0;
};

/// The services under the game. One exists at a time; a process may create and destroy many in turn.
class Runtime {
  // First in and last out, so that every other member can reach `current()`.
  struct Registration {
    explicit Registration(Runtime& runtime);
    ~Registration();
  } registration_;

 public:
  explicit Runtime(Environment environment);
  ~Runtime();

  static Runtime& current();

  /// The text of the application descriptor; empty if it cannot be read.
  std::string applicationDescriptor() const;
  /// Uniform in [0, 1), and the same sequence for the same seed.
  double random();
  RasterCache& rasters() { return *rasters_; }
  /// The table of the package's art measures, read when first asked for. On the loop's thread.
  const ArtMeasures& artMeasures();

  /// The host reports that the app came to the front, left it, or is being closed.
  void activate();
  void deactivate();
  void requestExit();
  Signal<> onActivate, onDeactivate, onExiting;
  /// Lines for developers, never for the player. They hold no keys.
  Signal<const std::string&> onDebugLog;

  Platform& platform;
  const Device device;
  const std::string packageDir;
  const std::string storageDir;
  Loop loop;
  Mixer mixer{loop, packageDir + "/assets/sound"};
  Http http{loop};
  Library library;
  Stage stage;
  ExtensionHost extensions{loop};

 private:
  std::uint64_t randomState_;
  std::unique_ptr<RasterCache> rasters_;
  std::unique_ptr<const ArtMeasures> artMeasures_;
};

inline Runtime& runtime() { return Runtime::current(); }
inline void debugLog(const std::string& line) { runtime().onDebugLog.emit(line); }

}  // namespace rt
