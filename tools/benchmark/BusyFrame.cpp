/*
 * Times the renderer on three shops stacked on one stage, the upper two changing before each timed
 * frame. It then times one more frame with nothing changed, and adds up the area that the renderer
 * reports as drawn.
 */
#include <cmath>

#include "benchmark/Measure.h"
#include "benchmark/Scenarios.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"
#include "runtime/render/Renderer.h"

namespace benchmark {

void measureBusyFrame() {
  constexpr int FRAMES = 300;
  rt::Headless headless(rt::programFolder(), "");
  rt::Stage& stage = headless.runtime.stage;
  const auto addShop = [&]() -> rt::Clip& {
    auto& shop = stage.content.add<rt::Clip>("shop");
    shop.applyState("_quontaSagyodaiShitaMC show; _nekoOsuwariMC show");
    return shop;
  };
  addShop();
  rt::Clip &fading = addShop(), &sliding = addShop();

  rt::Image screen(640, 1120);
  rt::Canvas canvas(screen);
  rt::Renderer renderer;
  // The first drawing is left out of the times, as it has the whole screen to draw.
  renderer.render(stage, canvas);
  std::vector<double> times;
  for (int frame = 0; frame < FRAMES; ++frame) {
    // The alpha swings between 0.1 and 0.9, so the layer is never fully opaque or fully hidden.
    fading.alpha = 0.5 + 0.4 * std::sin(frame * 0.2);
    sliding.alpha = 0.8;
    sliding.x = 200 * std::sin(frame * 0.07);
    const double before = processAge();
    renderer.render(stage, canvas);
    times.push_back(processAge() - before);
  }
  // The median, so that a few frames disturbed by other work do not move the figure.
  report("busy_frame_ms", percentile(times, 0.5));

  double pixels = 0;
  const double before = processAge();
  for (const rt::Rect& area : renderer.render(stage, canvas)) pixels += area.width * area.height;
  report("still_frame_ms", processAge() - before);
  report("still_frame_pixels_drawn", pixels);
}

}  // namespace benchmark
