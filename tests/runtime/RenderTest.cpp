#include <gmock/gmock.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <latch>
#include <map>
#include <string>
#include <thread>

#include <pango/pangocairo.h>

#include "runtime/Memory.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Cairo.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"
#include "support/Drawings.h"

namespace {

constexpr auto SCENE = R"svg(<rect width="640" height="1120" fill="#204060"/>
    <g data-name="_pair" transform="translate(200 200)">
      <rect x="-40" y="-40" width="80" height="80" fill="#c86400"/>
      <circle data-name="_dot" r="30" fill="#fff"/>
    </g>
    <rect data-name="_wall" x="150" y="150" width="300" height="300" fill="#0a0"/>
    <rect data-name="_window" data-zone="" x="150" y="150" width="60" height="60"/>
    <text data-name="_text" data-field="100 500 300 100" fill="#fff">錠前</text>)svg";

int largestDifference(const rt::Image& a, const rt::Image& b) {
  const auto left = std::as_bytes(a.pixels()), right = std::as_bytes(b.pixels());
  int largest = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    largest = std::max(largest, std::abs(std::to_integer<int>(left[i]) - std::to_integer<int>(right[i])));
  }
  return largest;
}

struct RenderTest : testing::Test, test::Drawings {
  RenderTest()
      : Drawings(
            {{"A", SCENE},
             {"Picture",
              R"(<svg viewBox="-10 -10 20 30"><rect x="-10" y="-10" width="10" height="30" fill="#f00"/></svg>)"}}) {
  }

  std::vector<rt::Rect> repaint() {
    rt::Canvas canvas(screen);
    return renderer.render(stage, canvas);
  }

  rt::Clip& scene = show("A");
  rt::Clip& pair = scene.child("_pair");
  rt::Clip& wall = scene.child("_wall");
  rt::Image screen{640, 1120};
  rt::Renderer renderer;
};

TEST_F(RenderTest, RepaintingWhatChangedGivesThePictureOfAFullRepaint) {
  rt::Shape& line = scene.add<rt::Shape>();
  const std::vector<std::function<void()>> changes{
      [&] { scene.raise(pair); },
      [&] { pair.x += 33.3; },
      [&] { pair.alpha = 0.5; },
      [&] { pair.rotation = 400; },
      [&] { pair.colorTransform.redMultiplier = 0.2; },
      [&] { wall.setMask(&scene.child("_window")); },
      [&] { scene.child("_window").x = 100; },
      [&] { scene.raise(wall); },
      [&] {
        line.stroke(rt::Outline().moveTo({10, 10}).lineTo({300, 10}), 10, 0xffff00);
      },
      [&] { scene.field("_text").setText("猫"); },
      [&] { pair.child("_dot").visible = false; },
      [&] { pair.setScale(0); },
      [&] { wall.removeFromParent(); },
  };
  repaint();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    const auto dirty = repaint();
    ASSERT_FALSE(dirty.empty()) << "change " << i;
    EXPECT_LT(dirty.front().height, 400) << "change " << i;
    EXPECT_TRUE(repaint().empty()) << "change " << i;

    rt::Image fresh(640, 1120);
    rt::Canvas canvas(fresh);
    rt::Renderer().render(stage, canvas);
    // Resampling rounds a little differently depending on where a row starts.
    EXPECT_LE(largestDifference(screen, fresh), 3) << "change " << i;
  }
}

TEST_F(RenderTest, TextLooksTheSameOnceTheThreadHasLetGoOfItsFonts) {
  rt::TextField& text = scene.field("_text");
  text.setText("猫と鍵");
  repaint();
  const rt::Image before = screen;
  // Named only now that text has been drawn: a thread that the thread sanitizer starts along with the
  // process's second, which the text library started, keeps the name that this one had then.
  rt::nameThread("test");
  rt::awaitFontMatching();
  ASSERT_TRUE(rt::releaseThreadFonts());
  text.setText("");
  repaint();
  text.setText("猫と鍵");
  repaint();
  EXPECT_EQ(largestDifference(screen, before), 0);
}

// The text library matches fonts on threads of its own, which bear the name of the thread that started them
// until they name themselves; a font map cleared under one of them is corrupted.
TEST(Fonts, AreLetGoOfOnlyOnceNoThreadMatchesThemAnyMore) {
  // On a thread of its own, named before it starts any: a thread that the thread sanitizer starts along with
  // the process's second keeps the name that its starter had then, for good.
  std::thread([] {
    rt::nameThread("test");
    std::array<char, 16> own{};
    pthread_getname_np(pthread_self(), own.data(), own.size());
    for (const std::string& name : {std::string("[pango] FcFontS"), std::string(own.data())}) {
      std::atomic<bool> named = false, stop = false, ended = false;
      std::thread matching([&] {
        pthread_setname_np(pthread_self(), name.c_str());
        named = true;
        while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ended = true;
      });
      while (!named) std::this_thread::yield();
      EXPECT_FALSE(rt::releaseThreadFonts()) << name;
      stop = true;
      rt::awaitFontMatching();
      EXPECT_TRUE(ended) << name;
      EXPECT_TRUE(rt::releaseThreadFonts()) << name;
      matching.join();
    }
  }).join();
}

/// Draws a line of text with the calling thread's own fonts.
rt::Surface drawText() {
  rt::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 60));
  cairo_t* context = cairo_create(surface.get());
  PangoLayout* layout = pango_cairo_create_layout(context);
  PangoFontDescription* font = pango_font_description_from_string("Klee One SemiBold 24");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "猫と鍵屋 Key", -1);
  pango_cairo_show_layout(context, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(context);
  cairo_surface_flush(surface.get());
  return surface;
}

bool isFontFile(const std::string& path) {
  return path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc");
}

/// How many times each font file is mapped into the process.
std::map<std::string, int> fontFileMappings() {
  std::map<std::string, int> mappings;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    if (path == std::string::npos) continue;
    const std::string file = line.substr(path);
    if (isFontFile(file)) ++mappings[file];
  }
  return mappings;
}

// Each thread that draws text reads its fonts' files through a font map of its own; the shaping of all of
// them reads each file through one mapping, and the drawing of glyphs through one more.
TEST(Fonts, AreMappedOnceForShapingWhateverTheThreadsThatDrawText) {
  constexpr int THREADS = 3;
  std::latch drawn(THREADS), counted(1);
  std::vector<std::jthread> threads;
  for (int i = 0; i < THREADS; ++i) {
    threads.push_back(rt::drawingThread("test", [&] {
      drawText();
      drawn.count_down();
      counted.wait();
    }));
  }
  drawn.wait();
  const std::map<std::string, int> mappings = fontFileMappings();
  counted.count_down();
  ASSERT_FALSE(mappings.empty());
  for (const auto& [file, count] : mappings) EXPECT_LE(count, 2) << file;
}

/// How much of the font files' mappings is in the process's memory.
int fontPagesKiB() {
  int kib = 0;
  bool font = false;
  std::ifstream maps("/proc/self/smaps");
  for (std::string line; std::getline(maps, line);) {
    if (line.starts_with("Rss:")) {
      if (font) kib += std::stoi(line.substr(line.find_first_of("0123456789")));
    } else if (line.find('-') < line.find(' ') && line.find(' ') != std::string::npos) {
      const std::size_t path = line.find('/');
      font = path != std::string::npos && isFontFile(line.substr(path));
    }
  }
  return kib;
}

TEST(Fonts, PagesReadAreGivenBackAndReadAgainAsTextNeedsThem) {
  const rt::Surface before = drawText();
  ASSERT_GT(fontPagesKiB(), 0);
  rt::dropFontPages();
  EXPECT_EQ(fontPagesKiB(), 0);
  const rt::Surface after = drawText();
  EXPECT_GT(fontPagesKiB(), 0);
  const auto pixels = [](const rt::Surface& surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return std::string(
        reinterpret_cast<const char*>(data),
        cairo_image_surface_get_stride(surface.get()) * cairo_image_surface_get_height(surface.get()));
  };
  EXPECT_EQ(pixels(after), pixels(before));
}

// The drawing library keeps the fonts let go last, glyphs and all, in case they are asked for again.
TEST(Fonts, ThatAreLetGoAreDroppedWithTheirGlyphs) {
  const rt::Owned<cairo_font_face_t, cairo_font_face_destroy> face(
      cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL));
  const rt::Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  const auto make = [&](double size) {
    cairo_matrix_t scale, identity;
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);
    return cairo_scaled_font_create(face.get(), &scale, &identity, options.get());
  };
  static const cairo_user_data_key_t key{};
  // Outlives the test, for the font that it watches may be dropped whenever the test has let go of it.
  static std::atomic<bool> dropped;
  dropped = false;
  cairo_scaled_font_t* font = make(13.25);
  cairo_scaled_font_set_user_data(font, &key, &dropped,
                                  [](void* flag) { *static_cast<std::atomic<bool>*>(flag) = true; });
  cairo_glyph_t glyph{36, 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(font, &glyph, 1, &extents);
  cairo_scaled_font_destroy(font);
  cairo_scaled_font_destroy(make(14.25));  // not the last made
  EXPECT_FALSE(dropped);
  rt::dropFontsLetGo();
  EXPECT_TRUE(dropped);
}

TEST(Render, WhatSeveralOpaquePiecesHideTogetherIsNotDrawn) {
  // Two doors that meet in the middle, over a scene; with a gap between them, the scene shows through.
  const auto drawnBelow = [](double rightDoorAt) {
    test::Drawings world(
        {{"Doors", R"svg(<g data-name="_scene"><circle cx="320" cy="560" r="200" fill="#fff"/></g>
        <g data-name="_left"><rect width="320" height="1120" fill="#420"/></g>
        <g data-name="_right"><rect width="320" height="1120" fill="#420"/></g>)svg"}});
    rt::Clip& doors = world.show("Doors");
    doors.child("_right").x = rightDoorAt;
    world.headless.render();
    return world.headless.runtime.rasters().tally().drawnHere - 2;
  };
  EXPECT_EQ(drawnBelow(320), 0);
  EXPECT_EQ(drawnBelow(330), 1);
}

TEST_F(RenderTest, AGroupFadesAndIsTintedAsOnePicture) {
  wall.visible = false;
  pair.colorTransform = {0.5, 0.5, 0.5, 0, 0, 100};
  EXPECT_EQ(colorAt(165, 165), 0x643263u);
  pair.colorTransform = {};
  pair.alpha = 0.5;
  EXPECT_NEAR(colorAt(200, 200) & 0xff, (0xff + 0x60) / 2, 1)
      << "the orange below the dot must not shine through";
}

TEST_F(RenderTest, AStillTintedGroupIsTintedOnceWhateverChangesOverIt) {
  pair.colorTransform = {0.5, 0.5, 0.5, 0, 0, 0};
  // Over a part of the group.
  wall.x = 50;
  wall.alpha = 0.5;
  repaint();
  EXPECT_EQ(screen.at(165, 165), 0xff643200u);
  const rt::Image first = screen;
  const auto& tally = headless.runtime.rasters().tally();
  const int drawn = tally.drawnHere;
  for (const double alpha : {0.4, 0.3, 0.5}) {
    wall.alpha = alpha;
    ASSERT_FALSE(repaint().empty());
  }
  EXPECT_EQ(tally.drawnHere, drawn);
  EXPECT_EQ(largestDifference(screen, first), 0);
  // Tinted anew once it changes.
  pair.child("_dot").visible = false;
  repaint();
  EXPECT_EQ(tally.drawnHere, drawn + 1);
  EXPECT_EQ(screen.at(190, 190), 0xff643200u);
}

TEST_F(RenderTest, PicturesAndSnapshotsHaveTheScreensDensity) {
  stage.density = 3;
  const auto picture = headless.runtime.library.picture("Picture");
  EXPECT_EQ(picture->rect(), (rt::Rect{0, 0, 20, 30}));
  EXPECT_EQ(picture->image()->at(29, 89), 0xffff0000u);
  EXPECT_EQ(picture->image()->at(30, 89), 0u);

  const auto copy = picture->clone();
  wall.visible = false;
  copy->draw(wall, rt::Matrix::translation(-145, -150));
  EXPECT_EQ(copy->image()->at(29, 89), 0xff00aa00u);
  EXPECT_EQ(picture->image()->at(29, 89), 0xffff0000u);
}

TEST(Canvas, LayersKeptFromFrameToFramePaintAsTheDrawingLibrarysOwn) {
  // Each frame fades, and may tint, a group, one layer inside another; the second paints less than the
  // first, so that pixels left from the first would show. The drawing library's own groups cannot tint.
  const auto frame = [](rt::LayerPixels* kept, double size, double alpha, const rt::ColorTransform& tint,
                        bool libraryGroups = false) {
    rt::Image image(64, 64);
    rt::Canvas canvas(image);
    if (kept) canvas.takeLayersFrom(*kept);
    const auto begin = [&] { libraryGroups ? cairo_push_group(canvas.cairo()) : canvas.beginLayer(); };
    const auto end = [&](double faded, const rt::ColorTransform& color) {
      if (!libraryGroups) return canvas.endLayer(faded, color);
      cairo_pop_group_to_source(canvas.cairo());
      cairo_paint_with_alpha(canvas.cairo(), faded);
    };
    canvas.fill(rt::Outline::rectangle({0, 0, 64, 64}), {}, 0x204060);
    const rt::Canvas::Clipped inside(canvas, rt::Outline::rectangle({4.5, 4, 50, 52}));
    begin();
    canvas.fill(rt::Outline::rectangle({0, 0, size, size}), {}, 0xc86400);
    begin();
    canvas.fill(rt::Outline::rectangle({10, 10, size / 2, size / 2}), {}, 0xffffff);
    end(0.5, {});
    end(alpha, tint);
    return image;
  };
  const rt::ColorTransform tint{0.5, 1, 1, 0, 40, 0};
  rt::LayerPixels kept;
  for (const auto& [size, alpha] : {std::pair{60.0, 0.7}, {20.0, 0.4}, {40.0, 1.0}}) {
    EXPECT_EQ(largestDifference(frame(nullptr, size, alpha, {}), frame(nullptr, size, alpha, {}, true)), 0)
        << size;
    EXPECT_EQ(largestDifference(frame(&kept, size, alpha, tint), frame(nullptr, size, alpha, tint)), 0)
        << size;
    kept.trim();
  }
}

TEST(RasterCache, DropsTheLeastRecentlyUsedBeyondItsBudget) {
  rt::RasterCache cache(1, 1);
  const auto use = [&](int drawing) {
    cache.get(drawing, {}, [] { return rt::Raster{rt::Image(1024, 1024)}; });
  };
  for (int drawing = 2; drawing < 40; ++drawing) {
    use(1);
    use(drawing);
  }
  EXPECT_LE(cache.bytes(), 32u << 20);
  EXPECT_TRUE(cache.any(1));
  EXPECT_FALSE(cache.any(2));
}

TEST(RasterCache, KeepsWhatCameBackAfterBeingDroppedWhileItTakesAnEighthOfTheBudgetAtMost) {
  // A budget of 32 MiB, and pieces of 4 MiB: eight fit.
  rt::RasterCache cache(1, 1);
  int drawn = 0;
  const auto use = [&](int drawing) {
    cache.get(drawing, {}, [&] {
      ++drawn;
      return rt::Raster{rt::Image(1024, 1024)};
    });
  };
  const auto flood = [&](int from) {
    for (int drawing = from; drawing < from + 8; ++drawing) use(drawing);
  };
  // A fade that every scene shows, between scenes of eight pieces each; it comes back once dropped.
  use(1);
  flood(100);
  use(1);
  const int before = drawn;
  for (int scene = 200; scene < 600; scene += 100) {
    flood(scene);
    use(1);
  }
  EXPECT_EQ(drawn, before + 4 * 8) << "the fade was drawn again";
  // Two that come back take more than the eighth: the least recently used of them goes as usual.
  use(2);
  flood(600);
  use(2);
  flood(700);
  EXPECT_FALSE(cache.any(1));
  EXPECT_LE(cache.bytes(), 32u << 20);
}

TEST(RasterCache, MakesRoomForWhatTheLoopDrawsFromWhatTheFrameDoesNotShowFirst) {
  rt::RasterCache cache(1, 1);
  const auto piece = [] { return rt::Raster{rt::Image(1024, 1024)}; };
  // A fade that came back, then a screen of seven pieces that fills the budget with it.
  cache.get(1, {}, piece);
  for (int drawing = 100; drawing < 108; ++drawing) cache.get(drawing, {}, piece);
  cache.get(1, {}, piece);
  cache.collect();
  for (int drawing = 2; drawing < 9; ++drawing) cache.get(drawing, {}, piece);
  // The next frame shows the seven, and one more that the loop must draw: the fade, unseen, makes the room.
  cache.collect();
  for (int drawing = 2; drawing < 9; ++drawing) cache.markShown(drawing, {});
  cache.get(9, {}, piece);
  EXPECT_FALSE(cache.any(1));
  for (int drawing = 2; drawing < 10; ++drawing) EXPECT_TRUE(cache.any(drawing)) << drawing;
}

TEST(RasterCache, MakesRoomBeforeTheLoopDrawsAPieceOfKnownSize) {
  rt::RasterCache cache(1, 1);
  constexpr std::size_t BYTES = 1024 * 1024 * 4;
  const auto piece = [] { return rt::Raster{rt::Image(1024, 1024)}; };
  for (int drawing = 1; drawing <= 8; ++drawing) cache.get(drawing, {}, piece);
  const std::size_t full = cache.bytes();
  std::size_t whileDrawing = 0;
  cache.get(
      9, {},
      [&] {
        whileDrawing = cache.bytes();
        return piece();
      },
      {}, BYTES);
  EXPECT_EQ(whileDrawing, full - BYTES) << "the least recently used went before the new one was drawn";
  EXPECT_FALSE(cache.any(1));
  EXPECT_EQ(cache.bytes(), full);
}

TEST(RasterCache, CountsThePicturesKeptElsewhereAgainstItsBudgetWhileTheyLive) {
  // A budget of 32 MiB, pieces of 4 MiB, and a snapshot of 8 MiB with a copy of it.
  rt::RasterCache cache(1, 1);
  const auto piece = [] { return rt::Raster{rt::Image(1024, 1024)}; };
  auto snapshot = cache.holdElsewhere(rt::Image(1024, 2048));
  auto copy = snapshot;
  for (int drawing = 1; drawing <= 8; ++drawing) cache.get(drawing, {}, piece);
  EXPECT_EQ(cache.bytes() + cache.heldElsewhere(), 32u << 20);
  EXPECT_FALSE(cache.any(2)) << "the snapshot took no room";
  EXPECT_TRUE(cache.any(3));
  snapshot.reset();
  cache.get(9, {}, piece);
  EXPECT_FALSE(cache.any(3)) << "the copy still holds the pixels";
  copy.reset();
  EXPECT_EQ(cache.heldElsewhere(), 0u);
  for (int drawing = 10; drawing <= 11; ++drawing) cache.get(drawing, {}, piece);
  EXPECT_TRUE(cache.any(4)) << "the snapshot's room was given back";
  // A picture may outlive the cache.
  std::shared_ptr<rt::Image> outliving;
  {
    rt::RasterCache gone(1, 1);
    outliving = gone.holdElsewhere(rt::Image(16, 16));
  }
  outliving.reset();
}

TEST(TextField, MeasuresWrapsAndReadsMarkupOnlyWhenAsked) {
  rt::TextField field({0, 0, 101, 10}, {.size = 20, .leading = 30, .wordWrap = true});
  field.setText("あいうえお");
  EXPECT_NEAR(field.textWidth(), 100, 0.5);
  EXPECT_EQ(field.numLines(), 1);
  field.setText("あいうえお。");
  EXPECT_NEAR(field.textWidth(), 80, 0.5) << "the full stop takes a character with it into the next row";
  field.autoSize = true;
  EXPECT_EQ(field.height(), 60);

  field.setHtmlText("<FONT COLOR=\"#FF0000\" SIZE=\"40\">あ</FONT>い<br>" +
                    rt::TextField::escapeMarkup("<&"));
  EXPECT_EQ(field.text(), "あい\n<&");
  EXPECT_NEAR(field.textWidth(), 60, 0.5);
  EXPECT_TRUE(field.fontCoversText());
  field.setText("<br>牙");
  EXPECT_EQ(field.text(), "<br>牙");
  EXPECT_FALSE(field.fontCoversText());
}

}  // namespace
