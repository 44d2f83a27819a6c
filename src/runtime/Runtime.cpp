/*
 * Owns the services under the game and publishes the one instance through a process-wide pointer.
 * The constructor registers the object before it builds any service, so services may look it up
 * while they are built. Host reports and the teardown of the stage go through the loop as events,
 * which keeps objects given to `retire` alive until each event has ended.
 */
#include "runtime/Runtime.h"

#include "runtime/Error.h"
#include "runtime/Files.h"
#include "runtime/clip/ArtMeasures.h"
#include "runtime/render/RasterCache.h"

namespace rt {

namespace {
Runtime* currentRuntime = nullptr;
}  // namespace

// Throwing here leaves the pointer with the runtime that already stands, since the destructor of a
// half-built registration does not run.
Runtime::Registration::Registration(Runtime& runtime) {
  if (currentRuntime) throw Error("a runtime already exists");
  currentRuntime = &runtime;
}

Runtime::Registration::~Registration() { currentRuntime = nullptr; }

Runtime::Runtime(Environment environment)
    : registration_(*this),
      platform(environment.platform),
      device(std::move(environment.device)),
      packageDir(std::move(environment.packageDir)),
      storageDir(std::move(environment.storageDir)),
      loop(environment.clock),
      library(packageDir + "/assets"),
      stage(loop, device.screenWidth, device.screenHeight),
      randomState_(environment.randomSeed),
      rasters_(std::make_unique<RasterCache>(device.screenWidth, device.screenHeight,
                                             environment.drawingThreads)) {}

Runtime::~Runtime() {
  // The app goes first, while every service it may hold on to still stands.
  loop.dispatch([this] { stage.content.removeChildren(); });
  // An event of its own, so what the content retired is let go before the overlay is taken down.
  loop.dispatch([this] { stage.overlay.removeChildren(); });
}

const ArtMeasures& Runtime::artMeasures() {
  if (!artMeasures_) {
    artMeasures_ = std::make_unique<const ArtMeasures>(
        ArtMeasures::load(packageDir + "/" + std::string(ArtMeasures::FILE_NAME)));
  }
  return *artMeasures_;
}

Runtime& Runtime::current() {
  if (!currentRuntime) throw Error("no runtime exists");
  return *currentRuntime;
}

std::string Runtime::applicationDescriptor() const {
  return readFile(packageDir + "/application.xml").value_or("");
}

double Runtime::random() {
  // SplitMix64: the standard distributions differ between libraries, and recorded runs must not.
  std::uint64_t bits = randomState_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53, so 1 is
  // never returned.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

void Runtime::activate() {
  loop.dispatch([this] { onActivate.emit(); });
}

void Runtime::deactivate() {
  loop.dispatch([this] { onDeactivate.emit(); });
}

void Runtime::requestExit() {
  loop.dispatch([this] { onExiting.emit(); });
}

}  // namespace rt
