#pragma once

#include <string>
#include <vector>

#include "runtime/Device.h"

// Each scenario draws for real, into memory instead of a window, and prints its figures.

namespace benchmark {

/// The launch and the still title, in real time and with the music mixed. Only valid in a fresh process.
void measureTitle();

/// The shop with two screen-filling layers that fade and slide over it; then the same at rest.
void measureBusyFrame();

struct StageRun {
  rt::Device device;
  /// Empty for all stages.
  std::vector<std::string> tags;
  int rounds = 1;
  /// How many of the slowest frames to list on stderr.
  int listed = 0;
  /// Frames come at 24 a second, as on a device, and not as fast as they can be made; the figures' names end
  /// in "_rt".
  bool realTime = false;
};

/// Plays the walkthroughs in one game, with every hint and answer, and times each frame with its drawing.
void measureStages(const StageRun& run);

}  // namespace benchmark
