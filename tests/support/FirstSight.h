#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/Headless.h"
#include "runtime/render/RasterCache.h"

namespace quonta::test {

/// How long something waited to be seen, and what the loop drew or waited for in the frame that first showed
/// it.
struct FirstSight {
  int heldFrames = 0;
  int drawnHere = 0;
  int waitedFor = 0;
};

/// Steps until `shown` holds, painting each frame and giving the drawing threads a device's frame of time,
/// which the loop's virtual clock would not, then paints the frame that first shows it.
inline FirstSight firstSight(rt::Headless& headless, const std::function<bool()>& shown) {
  FirstSight sight;
  EXPECT_TRUE(headless.stepUntil([&] {
    if (shown()) return true;
    headless.render();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    ++sight.heldFrames;
    return false;
  }));
  const rt::RasterCache::Tally& tally = headless.runtime.rasters().tally();
  const rt::RasterCache::Tally before = tally;
  headless.render();
  sight.drawnHere = tally.drawnHere - before.drawnHere;
  sight.waitedFor = tally.waitedFor - before.waitedFor;
  return sight;
}

}  // namespace quonta::test
