// Draws every setting of a box's parts that are matched by sight, ranks them by how little they differ from
// the solved picture, and lays the closest beside it on a sheet, so that a second answer shows itself.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <ranges>
#include <sstream>

#include "lookalikes/Settings.h"
#include "runtime/Error.h"
#include "runtime/Headless.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace {

using lookalikes::Setting;
using lookalikes::Subject;

constexpr rt::Rgb GROUND = 0x2b3160;
constexpr rt::Rgb SHEET = 0x111111;
constexpr double MARGIN = 24;
constexpr double GAP = 12;
constexpr double CAPTION = 64;
/// The grain of the comparison, in stage units.
constexpr double CELL = 16;
/// A cell counts as changed when its mean colour, or its share of ink, moves by more than this.
constexpr double CHANGED = 0.12;
/// A cell with this share of ink holds some.
constexpr double INKED = 0.08;
/// How far a pixel's channels may stray from the clue's colour and still be its ink.
constexpr int INK_TOLERANCE = 48;

std::string percent(double value) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << std::setw(6) << value << '%';
  return text.str();
}

struct Options {
  std::vector<std::string> tags;
  std::string sheets = "lookalike-sheets";
  std::string package = SOURCE_DIR;
  double scale = 0.6;
  int top = 5;
};

struct Drawn {
  const Setting* setting;
  rt::BitmapData picture;
  /// From the solved picture: the mean change of a cell, and the share of cells that changed, in percent.
  double mean = 0, changed = 0;
};

/// The view with the setting applied, drawn over `area` of its own coordinates.
rt::BitmapData draw(const Subject& subject, const Setting& setting, const rt::Rect& area, double density) {
  rt::Clip box("HAKO_" + std::string(subject.tag));
  rt::Clip& view = box.child(subject.view);
  view.visible = true;
  view.applyState(setting.state);
  rt::BitmapData picture(static_cast<int>(area.width), static_cast<int>(area.height), density);
  picture.fillRect(picture.rect(), GROUND);
  picture.draw(view, rt::Matrix::translation(-area.x, -area.y));
  return picture;
}

/// Where the group's settings differ, with a margin.
rt::Rect regionOf(const Subject& subject, const lookalikes::Group& group) {
  rt::Rect region = subject.region.value_or(rt::Rect{});
  if (!subject.region) {
    rt::Clip box("HAKO_" + std::string(subject.tag));
    const rt::Clip& view = box.child(subject.view);
    for (const auto path : group.paths)
      region = region.united(view.child<rt::DisplayObject>(path).getBounds(view));
  }
  return {std::floor(region.x - MARGIN), std::floor(region.y - MARGIN), std::ceil(region.width + 2 * MARGIN),
          std::ceil(region.height + 2 * MARGIN)};
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

/// The largest change of a channel between two pixels.
int distance(std::uint32_t one, std::uint32_t other) {
  int largest = 0;
  for (int shift = 0; shift < 24; shift += 8)
    largest = std::max(largest, std::abs(channel(one, shift) - channel(other, shift)));
  return largest;
}

/// A picture at a coarse grain, so that art a few units away from where it was still counts as in place: for
/// each cell, the mean of each channel, or the share of pixels in the clue's ink.
struct Grain {
  Grain(const rt::Image& image, double density, std::optional<rt::Rgb> ink) {
    const int cell = std::max(2, static_cast<int>(std::lround(CELL * density)));
    columns = (image.width() + cell - 1) / cell;
    const int rows = (image.height() + cell - 1) / cell;
    const int channels = ink ? 1 : 3;
    values.assign(static_cast<std::size_t>(columns * rows * channels), 0);
    std::vector<int> counts(static_cast<std::size_t>(columns * rows), 0);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const std::size_t at = static_cast<std::size_t>(y / cell * columns + x / cell);
        const std::uint32_t pixel = image.at(x, y);
        ++counts[at];
        if (ink) {
          values[at] += distance(pixel, *ink) <= INK_TOLERANCE;
          continue;
        }
        for (int c = 0; c < 3; ++c)
          values[at * 3 + static_cast<std::size_t>(c)] += channel(pixel, 8 * c) / 255.0;
      }
    }
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] /= counts[i / static_cast<std::size_t>(channels)];
  }

  int columns;
  std::vector<double> values;
};

/// In ink, only the cells that hold some in either picture count.
void compare(Drawn& drawn, const Grain& solved, double density, std::optional<rt::Rgb> ink) {
  const Grain mine(*drawn.picture.image(), density, ink);
  double sum = 0;
  std::size_t changed = 0, counted = 0;
  for (std::size_t i = 0; i < mine.values.size(); ++i) {
    const double step = std::abs(mine.values[i] - solved.values[i]);
    if (ink && std::max(mine.values[i], solved.values[i]) < INKED) continue;
    ++counted;
    sum += step;
    changed += step > CHANGED;
  }
  const double cells = static_cast<double>(std::max<std::size_t>(counted, 1));
  drawn.mean = 100 * sum / cells;
  drawn.changed = 100 * static_cast<double>(changed) / cells;
}

void caption(rt::BitmapData& sheet, const std::string& text, rt::Point at, double width) {
  rt::TextField field(
      {0, 0, width, CAPTION},
      {.font = "BIZ UDPGothic", .size = 18, .weight = 700, .color = 0xfaf0d8, .wordWrap = true});
  field.setText(text);
  sheet.draw(field, rt::Matrix::translation(at.x, at.y));
}

/// A group's solved picture and the closest others, in a row.
struct Row {
  std::vector<const Drawn*> shown;
  double width = 0, height = 0;
};

Row rowOf(const std::vector<Drawn>& ranked, int top) {
  Row row{.shown = {&ranked.front()}};
  for (const Drawn& drawn : ranked) {
    if (static_cast<int>(row.shown.size()) > top) break;
    if (!drawn.setting->answer) row.shown.push_back(&drawn);
  }
  const auto& picture = ranked.front().picture;
  row.width = static_cast<double>(row.shown.size()) * (picture.width() + GAP) + GAP;
  row.height = picture.height() + CAPTION + GAP;
  return row;
}

void writeSheet(const std::vector<Row>& rows, const std::string& path, double density) {
  double width = 0, height = GAP;
  for (const Row& row : rows) width = std::max(width, row.width), height += row.height;
  rt::BitmapData sheet(static_cast<int>(width), static_cast<int>(height), density);
  sheet.fillRect(sheet.rect(), SHEET);
  double top = GAP;
  for (const Row& row : rows) {
    double left = GAP;
    for (const Drawn* drawn : row.shown) {
      sheet.draw(drawn->picture, rt::Matrix::translation(left, top));
      const bool solved = drawn == row.shown.front();
      const std::string text = solved ? "solved: " + drawn->setting->label
                                      : drawn->setting->label + "  (" + percent(drawn->mean) + ")";
      caption(sheet, text, {left, top + drawn->picture.height() + 4}, drawn->picture.width());
      left += drawn->picture.width() + GAP;
    }
    top += row.height;
  }
  sheet.image()->savePng(path);
}

/// Draws and ranks each group, and keeps the rows of its sheet.
void survey(const Subject& subject, const Options& options) {
  const auto groups = lookalikes::groupsOf(subject);
  std::vector<std::vector<Drawn>> ranked;
  std::vector<Row> rows;
  for (const auto& group : groups) {
    const rt::Rect area = regionOf(subject, group);
    auto& drawn = ranked.emplace_back();
    for (const Setting& setting : group.settings)
      drawn.push_back({&setting, draw(subject, setting, area, options.scale)});
    const Grain solved(*drawn.front().picture.image(), options.scale, subject.ink);
    for (Drawn& each : drawn) compare(each, solved, options.scale, subject.ink);
    std::ranges::stable_sort(drawn.begin() + 1, drawn.end(), {}, &Drawn::mean);
    std::cout << subject.tag << ' ' << group.name << ": " << group.settings.size() << " settings\n";
    int listed = 0;
    for (const Drawn& each : drawn | std::views::drop(1)) {
      if (listed++ >= options.top && !each.setting->answer) continue;
      std::cout << "  " << percent(each.changed) << " changed  " << percent(each.mean) << " mean  "
                << each.setting->label << (each.setting->answer ? "  (accepted)" : "") << '\n';
    }
    rows.push_back(rowOf(drawn, options.top));
  }
  std::filesystem::create_directories(options.sheets);
  const std::string path =
      options.sheets + "/" + std::string(subject.tag) + "-" + std::string(subject.name) + ".png";
  writeSheet(rows, path, options.scale);
  std::cout << "  sheet: " << path << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Ranks the settings of a box's parts by how much they look like the solved one.");
  app.add_option("tags", options.tags, "the stages; all that the tool knows by default");
  app.add_option("-o,--sheets", options.sheets, "the folder for the contact sheets")->capture_default_str();
  app.add_option("--package", options.package, "the folder that holds assets/")->capture_default_str();
  app.add_option("--scale", options.scale, "pixels per stage unit")
      ->check(CLI::Range(0.1, 4.0))
      ->capture_default_str();
  app.add_option("--top", options.top, "the closest settings on a sheet")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    rt::Headless headless(options.package, "");
    headless.runtime.stage.density = options.scale;
    for (const std::string& tag : options.tags) {
      if (std::ranges::none_of(lookalikes::subjects(),
                               [&](const Subject& subject) { return subject.tag == tag; }))
        throw rt::Error("lookalikes knows no stage " + tag +
                        "; its table is in tools/lookalikes/Settings.cpp");
    }
    for (const Subject& subject : lookalikes::subjects()) {
      if (options.tags.empty() || std::ranges::find(options.tags, subject.tag) != options.tags.end())
        survey(subject, options);
    }
  } catch (const std::exception& error) {
    std::cerr << "lookalikes: " << error.what() << '\n';
    return 1;
  }
}
