#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "runtime/Error.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Workers.h"
#include "support/Drawings.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

rt::Raster square(int side) { return {rt::Image(side, side)}; }

bool eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 2000 && !condition(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return condition();
}

TEST(Workers, TakingWaitsForABegunJobDoesAnUnbegunOneAndRethrowsWhatFailed) {
  rt::Workers workers(1);
  std::atomic<bool> release = false;
  const auto blocker = workers.submit(
      [&] {
        while (!release) std::this_thread::yield();
        return square(2);
      },
      16);
  const auto caller = std::this_thread::get_id();
  std::thread::id drewOn;
  const auto queued = workers.submit(
      [&] {
        drewOn = std::this_thread::get_id();
        return square(3);
      },
      36);
  const auto failing = workers.submit([]() -> rt::Raster { throw rt::Error("Box.svg: broken"); }, 0);

  // The only worker is busy, so the second job is done here and now.
  EXPECT_EQ(workers.take(*queued).image.width(), 3);
  EXPECT_EQ(drewOn, caller);
  release = true;
  EXPECT_EQ(workers.take(*blocker).image.width(), 2);
  EXPECT_THAT([&] { workers.take(*failing); }, ThrowsMessage<rt::Error>(HasSubstr("Box.svg")));
}

TEST(Workers, GoingAwayDropsWhatWaitsAndWaitsForWhatRuns) {
  std::atomic<int> ran = 0;
  {
    rt::Workers workers(2);
    for (int i = 0; i < 50; ++i) {
      workers.submit(
          [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++ran;
            return square(1);
          },
          4);
    }
  }
  const int atEnd = ran;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ran, atEnd);
  EXPECT_LT(atEnd, 50);
}

TEST(Workers, DrawAtOnceOnlyWhatFitsTheLimitAndTheLargestAlone) {
  rt::Workers workers(3);
  workers.limitDrawing(100);
  std::mutex mutex;
  int drawing = 0, most = 0;
  const auto piece = [&](int side, std::vector<int>& together) {
    return [&, side] {
      {
        const std::scoped_lock lock(mutex);
        most = std::max(most, ++drawing);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      {
        const std::scoped_lock lock(mutex);
        together.push_back(drawing--);
      }
      return square(side);
    };
  };
  // Three of 40 bytes: two at a time. Then one of 400, which waits for the room and has it to itself.
  std::vector<int> small, large;
  std::vector<std::shared_ptr<rt::Workers::Job>> jobs;
  for (int i = 0; i < 3; ++i) jobs.push_back(workers.submit(piece(1, small), 40));
  jobs.push_back(workers.submit(piece(10, large), 400));
  ASSERT_TRUE(eventually(
      [&] { return std::ranges::all_of(jobs, [&](const auto& job) { return workers.finished(*job); }); }));
  EXPECT_EQ(most, 2);
  EXPECT_THAT(large, testing::ElementsAre(1));
}

TEST(RasterCache, WhatIsDrawnAheadIsTakenInAndAFailureIsReportedOnlyWhenNeeded) {
  // One worker takes them in order, so the first two are done once the last is.
  rt::RasterCache cache(100, 100, 1);
  const auto work = [](rt::RasterCache::Work job) { return [job] { return job; }; };
  cache.drawAhead(2, {}, 4, work([]() -> rt::Raster { throw rt::Error("Lid.svg: broken"); }));
  cache.drawAhead(3, {}, 4, work([]() -> rt::Raster { throw rt::Error("Hinge.svg: broken"); }));
  EXPECT_TRUE(cache.drawAhead(1, {}, 4, work([] { return square(8); })));

  // Needed while on its way, a failure is the loop's.
  EXPECT_THAT([&] { cache.get(3, {}, [] { return square(1); }); },
              ThrowsMessage<rt::Error>(HasSubstr("Hinge.svg")));
  ASSERT_TRUE(eventually([&] {
    cache.collect();
    return cache.any(1) != nullptr;
  }));
  EXPECT_FALSE(cache.drawAhead(1, {}, 4, work([] { return square(1); })));
  EXPECT_EQ(cache.get(1, {}, [] { return square(1); })->image.width(), 8);
  EXPECT_EQ(cache.bytes(), 8u * 8 * 4);
  // Once taken in, a failure is forgotten, and drawing is tried again on the loop.
  EXPECT_EQ(cache.get(2, {}, [] { return square(5); })->image.width(), 5);
}

TEST(RasterCache, DrawsNothingAheadWithoutWorkersOrBeyondItsRoom) {
  int prepared = 0;
  const auto prepare = [&]() -> rt::RasterCache::Work {
    ++prepared;
    return [] { return square(1); };
  };
  rt::RasterCache alone(100, 100);
  EXPECT_FALSE(alone.drawAhead(1, {}, 4, prepare));
  // Not taken on for now, so still to come.
  rt::RasterCache full(1, 1, 1);
  EXPECT_TRUE(full.drawAhead(1, {}, std::size_t{1} << 40, prepare));
  EXPECT_EQ(prepared, 0);
  EXPECT_FALSE(alone.drawsAhead());
}

TEST(RasterCache, DrawingAheadMakesRoomOnlyFromWhatTheLastTwoFramesDidNotWant) {
  rt::RasterCache cache(1, 1, 1);
  const auto quarter = [] { return rt::Raster{rt::Image(1024, 2048)}; };
  for (int drawing = 1; drawing <= 4; ++drawing) cache.get(drawing, {}, quarter);
  const auto prepare = [] { return [] { return rt::Raster{rt::Image(1024, 1024)}; }; };
  const auto frameShowing = [&](int first) {
    cache.collect();
    for (int drawing = first; drawing <= 4; ++drawing) cache.markShown(drawing, {});
    return cache.drawAhead(5, {}, 4 << 20, prepare);
  };

  EXPECT_TRUE(frameShowing(1));
  EXPECT_TRUE(frameShowing(1));
  for (int drawing = 1; drawing <= 4; ++drawing) EXPECT_TRUE(cache.any(drawing));
  // In the next frame the first is gone from the screen, but the frame before showed it, as a hold asks
  // in each frame for what waits unseen: it stays.
  EXPECT_TRUE(frameShowing(2));
  EXPECT_TRUE(cache.any(1));
  // A frame later it makes the room.
  EXPECT_TRUE(frameShowing(2));
  EXPECT_FALSE(cache.any(1));
  EXPECT_TRUE(cache.any(2));
  ASSERT_TRUE(eventually([&] {
    cache.collect();
    return cache.any(5) != nullptr;
  }));
}

TEST(RasterCache, ArtKeptBeforeWhatIsMissingOfItIsAskedForKeepsItsPlace) {
  // A budget of 32 MiB and pieces of 4 MiB: two of a set drawn ahead long ago, another piece, and a screen of
  // five that shows. The set's third piece, missing, needs the room of one.
  rt::RasterCache cache(1, 1, 1);
  const auto piece = [] { return rt::Raster{rt::Image(1024, 1024)}; };
  for (int drawing = 1; drawing <= 8; ++drawing) cache.get(drawing, {}, piece);
  // Two frames later.
  cache.collect();
  cache.collect();
  for (int drawing = 4; drawing <= 8; ++drawing) cache.markShown(drawing, {});
  int prepared = 0;
  const auto prepare = [&]() -> rt::RasterCache::Work {
    ++prepared;
    return piece;
  };
  const auto askForTheSet = [&] {
    bool toCome = false;
    for (const int drawing : {10, 1, 2}) toCome = cache.drawAhead(drawing, {}, 4 << 20, prepare) || toCome;
    return toCome;
  };
  {
    const rt::RasterCache::KeepingOnly keeping(cache);
    EXPECT_TRUE(askForTheSet()) << "the missing piece is still to come";
    EXPECT_EQ(prepared, 0);
  }
  EXPECT_TRUE(askForTheSet());
  EXPECT_EQ(prepared, 1);
  for (const int drawing : {1, 2, 4, 8}) EXPECT_TRUE(cache.any(drawing)) << drawing;
  EXPECT_FALSE(cache.any(3));
  ASSERT_TRUE(eventually([&] {
    cache.collect();
    return cache.any(10) != nullptr;
  }));
}

TEST(RasterCache, WhatTheLoopDrawsTakesBackDrawingAheadNotBegunBeforeWhatShows) {
  // A budget of 32 MiB and pieces of 4 MiB; the one worker is kept busy with the first piece asked for.
  rt::RasterCache cache(1, 1, 1);
  const auto piece = [] { return rt::Raster{rt::Image(1024, 1024)}; };
  constexpr std::size_t BYTES = 4 << 20;
  for (int drawing = 1; drawing <= 4; ++drawing) cache.get(drawing, {}, piece);
  cache.collect();
  for (int drawing = 1; drawing <= 4; ++drawing) cache.markShown(drawing, {});
  std::atomic<bool> begun = false, release = false;
  cache.drawAhead(100, {}, BYTES, [&]() -> rt::RasterCache::Work {
    return [&] {
      begun = true;
      while (!release) std::this_thread::yield();
      return rt::Raster{rt::Image(1024, 1024)};
    };
  });
  ASSERT_TRUE(eventually([&] { return begun.load(); }));
  for (int drawing = 101; drawing <= 103; ++drawing)
    cache.drawAhead(drawing, {}, BYTES, [&]() -> rt::RasterCache::Work { return piece; });

  // The budget is full of what shows and what is on its way: the last asked for gives way.
  cache.get(5, {}, piece, {}, BYTES);
  for (int drawing = 1; drawing <= 5; ++drawing) EXPECT_TRUE(cache.any(drawing)) << drawing;
  release = true;
  ASSERT_TRUE(eventually([&] {
    cache.collect();
    return cache.any(102) != nullptr;
  }));
  EXPECT_TRUE(cache.any(100));
  EXPECT_FALSE(cache.any(103));
  EXPECT_EQ(cache.bytes(), 32u << 20);
}

TEST(RasterCache, WhatComesInFromTheWorkersMakesRoomFromWhatTheLastFrameDidNotShow) {
  // A budget of 32 MiB and pieces of 4 MiB. One came back after being dropped: while it is alone in that,
  // it goes last, but not before what showed.
  rt::RasterCache cache(1, 1, 1);
  const auto piece = [] { return rt::Raster{rt::Image(1024, 1024)}; };
  constexpr int FADE = 50;
  cache.get(FADE, {}, piece);
  for (int drawing = 51; drawing <= 58; ++drawing) cache.get(drawing, {}, piece);
  cache.get(FADE, {}, piece);
  for (int drawing = 1; drawing <= 6; ++drawing) cache.get(drawing, {}, piece);
  cache.collect();
  cache.collect();
  for (int drawing = 1; drawing <= 6; ++drawing) cache.markShown(drawing, {});
  // Of a size not known yet; it turns out to take 8 MiB.
  cache.drawAhead(9, {}, 0, [] { return [] { return rt::Raster{rt::Image(2048, 1024)}; }; });
  ASSERT_TRUE(eventually([&] {
    cache.collect();
    for (int drawing = 1; drawing <= 6; ++drawing) cache.markShown(drawing, {});
    return cache.any(9) != nullptr;
  }));
  for (int drawing = 1; drawing <= 6; ++drawing) EXPECT_TRUE(cache.any(drawing)) << drawing;
  EXPECT_FALSE(cache.any(FADE));
}

constexpr auto SHOP = R"svg(<rect width="640" height="1120" fill="#204060"/>
    <g data-name="_box" transform="translate(320 500) scale(2)">
      <rect x="-60" y="-40" width="120" height="80" rx="8" fill="#c86400" stroke="#402000" stroke-width="4"/>
      <text y="10" font-size="24" text-anchor="middle" fill="#fff">錠前</text>
    </g>
    <g data-name="_view" transform="translate(100 900)" display="none">
      <circle r="50" fill="url(#glow)"/>
      <defs><radialGradient id="glow"><stop offset="0" stop-color="#ff0"/><stop offset="1" stop-color="#f00"/></radialGradient></defs>
    </g>)svg";

TEST(DrawingAhead, ShowsTheSamePixelsAsDrawingOnTheLoop) {
  const auto screen = [](int threads) {
    test::Drawings world({{"Shop", SHOP}}, rt::Device::parse("ios", "1170x2532"), threads);
    rt::Clip& shop = world.show("Shop");
    world.headless.render();
    shop.drawArtAhead(true);
    shop.child("_view").visible = true;
    return world.headless.render();
  };
  const rt::Image onLoop = screen(0), ahead = screen(3);
  EXPECT_TRUE(std::ranges::equal(onLoop.pixels(), ahead.pixels()));
}

TEST(DrawingAhead, AskingAgainSaysWhetherAllOfItIsAtHand) {
  {
    test::Drawings world({{"Shop", SHOP}}, rt::Device::parse("ios", "1170x2532"), 2);
    rt::Clip& shop = world.show("Shop");
    EXPECT_TRUE(shop.drawArtAhead(true));
    EXPECT_TRUE(eventually([&] {
      world.headless.render();
      return !shop.drawArtAhead(true);
    }));
  }
  // Without workers there is never anything to wait for.
  test::Drawings alone({{"Shop", SHOP}});
  EXPECT_FALSE(alone.show("Shop").drawArtAhead(true));
}

TEST(DrawingAhead, WhatIsAtHandIsKeptBeforeRoomIsMadeForWhatIsMissing) {
  // Both unseen: a small piece drawn ahead long ago, and a large one, first in the list, that is missing.
  constexpr auto PARTS =
      R"svg(<g data-name="_large" display="none"><rect width="600" height="900" fill="#c86400"/></g>
    <g data-name="_small" display="none"><circle r="40" fill="#204060"/></g>)svg";
  test::Drawings world({{"Parts", PARTS}}, rt::Device::parse("ios", "1170x2532"), 1);
  rt::Clip& parts = world.show("Parts");
  rt::RasterCache& rasters = world.headless.runtime.rasters();
  const rt::DisplayObject& small = parts.child("_small");
  ASSERT_TRUE(eventually([&] {
    world.headless.render();
    return !small.drawArtAhead(true);
  }));
  // A cache so full that the large piece finds room only by dropping what the last two frames did not want.
  rasters.fitTo(1, 1);
  const std::size_t rows = ((32u << 20) - rasters.bytes() - rasters.heldElsewhere()) / (1024 * 4);
  const auto filling = rasters.holdElsewhere(rt::Image(1024, static_cast<int>(rows)));
  world.headless.render();
  world.headless.render();

  EXPECT_TRUE(parts.drawArtAhead(true));
  const rt::RasterCache::KeepingOnly looking(rasters);
  EXPECT_FALSE(small.drawArtAhead(true)) << "the small piece made the room";
}

}  // namespace
