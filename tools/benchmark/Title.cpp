/*
 * Times the launch up to the title scene, then the processor share and resident memory of the
 * title at rest. The local driver sleeps until the loop has something due, runs and renders it,
 * and mixes the sound for the time that has really passed.
 */
#include <chrono>
#include <thread>

#include "benchmark/Measure.h"
#include "benchmark/Scenarios.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace benchmark {

namespace {

constexpr double SETTLING_MS = 2000;
constexpr double MEASURED_MS = 5000;

/// Drives a headless runtime the way the host drives the real one.
class RealTime {
 public:
  explicit RealTime(rt::Headless& headless) : headless_(headless) {
    headless.runtime.mixer.setDeviceAttached(true);
  }

  void turn() {
    rt::Loop& loop = headless_.runtime.loop;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(loop.nextDue() - elapsed()));
    headless_.clock.elapsed = elapsed();
    loop.runDue();
    headless_.render();
    // The samples owed are counted from the start and not from the last turn, so rounding never
    // adds up: after 1000 ms the total is SAMPLE_RATE, however many turns it took.
    samples_.resize(static_cast<std::size_t>(elapsed() / 1000 * rt::SAMPLE_RATE) - mixed_);
    headless_.runtime.mixer.mix(samples_);
    mixed_ += samples_.size();
  }

  void runFor(double milliseconds) {
    for (const double end = elapsed() + milliseconds; elapsed() < end;) turn();
  }

 private:
  double elapsed() const { return processAge() - start_; }

  rt::Headless& headless_;
  double start_ = processAge();
  std::vector<rt::StereoSample> samples_;
  std::size_t mixed_ = 0;
};

}  // namespace

void measureTitle() {
  const rt::TemporaryFolder storage;
  rt::Headless headless(rt::programFolder(), storage.path());
  RealTime time(headless);
  const quonta::SceneController& scenes = *headless.runtime.stage.content.add<quonta::Main>().sceneController;
  while (scenes.getStartClass() != quonta::SceneId::TITLE || scenes.isLoading()) time.turn();
  report("launch_to_title_s", processAge() / 1000);

  time.runFor(SETTLING_MS);
  const double processorBefore = processorTime(), before = processAge();
  time.runFor(MEASURED_MS);
  // Divides by the time really passed, because runFor finishes its last turn and so overshoots
  // MEASURED_MS.
  report("title_cpu_percent", 100 * (processorTime() - processorBefore) / (processAge() - before));
  report("title_resident_mib", residentMiB());
}

}  // namespace benchmark
