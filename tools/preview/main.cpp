// Draws clips side by side into one PNG, straight from the source tree and without the game.

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "runtime/Error.h"
#include "runtime/Headless.h"
#include "runtime/display/Shape.h"

namespace {

constexpr double GAP = 12;
constexpr rt::Rgb GROUND = 0x2b3160;
constexpr rt::Rgb ZONE_TINT = 0x30ff90;

struct Options {
  std::vector<std::string> clips;
  std::string output = "preview.png";
  std::string package = SOURCE_DIR;
  double scale = 1;
  int columns = 4;
  bool zones = false;
};

/// In a clip read from a file, every shape is a zone.
void tintZones(rt::DisplayObject& object) {
  if (auto* zone = dynamic_cast<rt::Shape*>(&object)) {
    rt::Outline outline;
    zone->collectOutline(outline, {});
    zone->fill(outline, ZONE_TINT, 0.2);
    zone->stroke(outline, 2, ZONE_TINT);
  } else if (const rt::Container* container = object.asContainer()) {
    for (const auto& child : container->children()) tintZones(*child);
  }
}

/// `request` is "NAME" or "NAME: state".
rt::BitmapData draw(const std::string& request, const Options& options) {
  // Only the first colon splits the request: "NAME: a 2" gives the name "NAME" and the state " a
  // 2", its leading blank kept. Without a colon `substr` takes the whole text as the name, and no
  // state is applied.
  const auto colon = request.find(':');
  const std::string name = request.substr(0, colon);
  rt::Clip clip(name);
  if (colon != std::string::npos) clip.applyState(request.substr(colon + 1));
  if (options.zones) tintZones(clip);
  // The size comes from the library's view box, looked up by name, and not from the clip once its
  // state is applied, so art that a state moves outside the box does not enlarge the picture.
  const rt::Rect box = rt::runtime().library.viewBox(name);
  rt::BitmapData picture(static_cast<int>(box.width), static_cast<int>(box.height));
  picture.fillRect(picture.rect(), GROUND);
  picture.draw(clip, rt::Matrix::translation(-box.x, -box.y));
  return picture;
}

void preview(const Options& options) {
  rt::Headless headless(options.package, "");
  headless.runtime.stage.density = options.scale;
  std::vector<std::pair<rt::BitmapData, rt::Point>> placed;
  rt::Rect sheetArea;
  rt::Point corner;
  for (const std::string& request : options.clips) {
    // With 4 columns the fifth clip, met when 4 are placed, opens a row below the lowest picture
    // so far. The test for empty is needed because 0 % 4 is 0 too, and the first row would then
    // start a gap down.
    if (!placed.empty() && placed.size() % options.columns == 0) corner = {0, sheetArea.bottom() + GAP};
    // The reference holds only until the next `emplace_back`, which may move the vector's
    // elements.
    const auto& picture = placed.emplace_back(draw(request, options), corner).first;
    // Only pictures enlarge the area, so the gap after the last one adds nothing: two that are 100
    // wide give 100 + 12 + 100 = 212.
    sheetArea = sheetArea.united(rt::Matrix::translation(corner.x, corner.y).apply(picture.rect()));
    corner.x += picture.width() + GAP;
  }
  rt::BitmapData sheet(static_cast<int>(sheetArea.width), static_cast<int>(sheetArea.height));
  sheet.fillRect(sheet.rect(), 0x111111);
  for (const auto& [picture, at] : placed) sheet.draw(picture, rt::Matrix::translation(at.x, at.y));
  sheet.image()->savePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Draws clips side by side into a PNG file.");
  app.add_option("clips", options.clips, "NAME, or 'NAME: state' with a state as for data-set")->required();
  app.add_option("-o,--output", options.output, "the PNG file")->capture_default_str();
  app.add_option("--package", options.package, "the folder that holds assets/")->capture_default_str();
  app.add_option("--scale", options.scale, "pixels per stage unit")->check(CLI::Range(0.05, 8.0));
  // Must stay above zero, since `preview` takes a remainder by it.
  app.add_option("--columns", options.columns, "clips in a row")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_flag("--zones", options.zones, "tint the tap and drop zones");
  CLI11_PARSE(app, argc, argv);
  try {
    preview(options);
  } catch (const rt::Error& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return 1;
  }
}
