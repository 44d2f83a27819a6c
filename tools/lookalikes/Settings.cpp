#include "lookalikes/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "hako/ImpCircles.h"

namespace lookalikes {
namespace {

/// "_hutaMC._soto1MC" is "soto1".
std::string shortName(std::string_view path) {
  path = path.substr(path.rfind('.') + 1);
  if (path.starts_with('_')) path.remove_prefix(1);
  if (path.ends_with("MC")) path.remove_suffix(2);
  return std::string(path);
}

std::string stateOf(const Part& part, int value) {
  if (part.notch == 0) return std::string(part.path) + " frame " + std::to_string(value);
  const int notches = ((value - part.unturned) % part.count + part.count) % part.count;
  return std::string(part.path) + " rotate " + std::to_string(std::lround(notches * part.notch));
}

Setting settingOf(const Subject& subject, const std::vector<int>& values) {
  Setting setting{.answer = true};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Part& part = subject.parts[i];
    if (i) setting.label += ", ", setting.state += "; ";
    setting.label += shortName(part.path) + " " + std::to_string(values[i]);
    setting.state += stateOf(part, values[i]);
    const bool right = part.notch == 0 ? values[i] == part.answer || values[i] == part.also
                                       : (values[i] - part.answer) % part.count == 0;
    setting.answer = setting.answer && right;
  }
  return setting;
}

/// Every combination, counting like an odometer from the solved one.
Group combinations(const Subject& subject) {
  Group group{.name = std::string(subject.name)};
  std::vector<int> values;
  for (const Part& part : subject.parts) values.push_back(part.answer), group.paths.push_back(part.path);
  while (true) {
    group.settings.push_back(settingOf(subject, values));
    std::size_t i = 0;
    for (; i < values.size(); ++i) {
      const Part& part = subject.parts[i];
      values[i] = values[i] % part.count + 1;
      if (values[i] != part.answer) break;
    }
    if (i == values.size()) return group;
  }
}

/// A part through all its values while the others stay solved.
Group alone(const Subject& subject, std::size_t index) {
  const Part& part = subject.parts[index];
  std::vector<int> values;
  for (const Part& each : subject.parts) values.push_back(each.answer);
  Group group{.name = shortName(part.path), .paths = {part.path}, .settings = {settingOf(subject, values)}};
  group.settings.front().label = group.name + " " + std::to_string(part.answer);
  for (int value = 1; value <= part.count; ++value) {
    if (value == part.answer) continue;
    values[index] = value;
    Setting setting = settingOf(subject, values);
    setting.label = group.name + " " + std::to_string(value);
    group.settings.push_back(std::move(setting));
  }
  return group;
}

namespace imps {

using namespace quonta::impCircles;

// The circles turned from the start to the solved board, as in the stage's answer picture.
constexpr std::array SOLVING_TURNS{1, 1, 1, 2, 4, 3};

/// The tokens as the box draws them: each once, at its first slot, blank stones alike.
std::string stateOf(const Board& board) {
  std::string state = "_hutaMC hide; ";
  std::array<bool, ELEMENT_MC_MAX + 1> drawn{};
  for (int circle = 1; circle <= ELEMENT_MAX; ++circle) {
    for (int slot = 1; slot <= ELEMENT_MAX; ++slot) {
      const int token = at(board, {circle, slot});
      const bool shown = !std::exchange(drawn[static_cast<std::size_t>(token)], true);
      const int frame = token <= ELEMENT_MAX ? token : ELEMENT_MAX + 1;
      state += "_quonMC._quonHitArea" + std::to_string(circle) + "MC._element" + std::to_string(slot) +
               "MC frame " + std::to_string(frame) + (shown ? " show; " : " hide; ");
    }
  }
  return state;
}

/// The solved board, then every board one or two quarter turns from it: the near misses a player meets.
std::vector<Setting> nearSolved() {
  Board solved = ELEMENT_START_ARR;
  for (const int circle : SOLVING_TURNS) turn(solved, circle);
  std::vector<Setting> settings{{"solved", stateOf(solved), isAnswer(solved)}};
  for (int first = 1; first <= ELEMENT_MAX; ++first) {
    Board once = solved;
    turn(once, first);
    settings.push_back({"+" + std::to_string(first), stateOf(once), isAnswer(once)});
    for (int second = 1; second <= ELEMENT_MAX; ++second) {
      Board twice = once;
      turn(twice, second);
      const std::string label = "+" + std::to_string(first) + " +" + std::to_string(second);
      settings.push_back({label, stateOf(twice), isAnswer(twice)});
    }
  }
  return settings;
}

}  // namespace imps

namespace marquetry {

constexpr int SIDE = 4, LOOSE = 6;
using Layout = std::array<int, SIDE * SIDE>;

// clang-format off
// The sample on the lid as it is drawn, seal at the top; the box takes it turned half round.
constexpr Layout SAMPLE{1, 2,     2, 1,
                        5, 4,     4, 3,
                        5, LOOSE, 4, 3,
                        1, 2,     2, 1};
// clang-format on

constexpr Layout turnedHalfRound(Layout layout) {
  std::ranges::reverse(layout);
  return layout;
}

/// Top to bottom, which also sets the seal upright, but as in a mirror.
constexpr Layout flippedOver(Layout layout) {
  for (int row = 0; row < SIDE / 2; ++row)
    std::swap_ranges(layout.begin() + row * SIDE, layout.begin() + (row + 1) * SIDE,
                     layout.end() - (row + 1) * SIDE);
  return layout;
}

constexpr Layout mirrored(Layout layout) { return flippedOver(turnedHalfRound(layout)); }

std::string stateOf(const Layout& layout) {
  std::string state;
  for (std::size_t cell = 0; cell < layout.size(); ++cell) {
    if (cell) state += "; ";
    state += "_piecesMC_" + std::to_string(cell / SIDE + 1) + "_" + std::to_string(cell % SIDE + 1) +
             " frame " + std::to_string(layout[cell]);
  }
  return state;
}

/// The solved lid, the other readings of the sample, and every lid one swap from the solved one.
std::vector<Setting> nearSolved() {
  const Layout solved = turnedHalfRound(SAMPLE);
  std::vector<Setting> settings{{"solved", stateOf(solved), true},
                                {"sample as drawn", stateOf(SAMPLE), false},
                                {"sample flipped over", stateOf(flippedOver(SAMPLE)), false},
                                {"sample mirrored", stateOf(mirrored(SAMPLE)), false}};
  for (std::size_t one = 0; one < solved.size(); ++one) {
    for (std::size_t other = one + 1; other < solved.size(); ++other) {
      if (solved[one] == solved[other]) continue;
      Layout swapped = solved;
      std::swap(swapped[one], swapped[other]);
      settings.push_back(
          {"swap " + std::to_string(one + 1) + " " + std::to_string(other + 1), stateOf(swapped), false});
    }
  }
  return settings;
}

}  // namespace marquetry

namespace choir {

constexpr int BLUE_BIRD = 1, RABBIT = 2, YELLOW_BIRD = 3, BEAR = 4, ELEPHANT = 5;
using Order = std::array<int, 5>;
constexpr Order SOLVED{BEAR, BLUE_BIRD, ELEPHANT, RABBIT, YELLOW_BIRD};
// The twin birds share a note, so the box also takes them the other way round.
constexpr Order TWINS_SWAPPED{BEAR, YELLOW_BIRD, ELEPHANT, RABBIT, BLUE_BIRD};

/// Every order of the five tiles, none selected.
std::vector<Setting> everyOrder() {
  std::vector<Setting> settings;
  Order order{1, 2, 3, 4, 5};
  do {
    Setting setting{.answer = order == SOLVED || order == TWINS_SWAPPED};
    for (std::size_t at = 0; at < order.size(); ++at) {
      const std::string position = std::to_string(at + 1), picture = std::to_string(order[at]);
      if (at) setting.label += " ", setting.state += "; ";
      setting.label += picture;
      setting.state += "_buttonOff" + position + "MC frame " + picture;
    }
    settings.insert(order == SOLVED ? settings.begin() : settings.end(), std::move(setting));
  } while (std::ranges::next_permutation(order).found);
  return settings;
}

}  // namespace choir

namespace clock {

// The weights move the hands by 35 and 85 minutes, so every five minutes of the twelve hours can be reached.
constexpr int STEP_MINUTES = 5, DIAL_MINUTES = 12 * 60;
constexpr int ANSWER_MINUTES = 10 * 60 + 5;

/// Every time the hands can show, the box's own first: the minute hand turns 6 degrees a minute and the hour
/// hand half a degree.
std::vector<Setting> times() {
  std::vector<Setting> settings;
  for (int step = 0; step < DIAL_MINUTES / STEP_MINUTES; ++step) {
    const int minutes = (ANSWER_MINUTES + step * STEP_MINUTES) % DIAL_MINUTES;
    const int hour = minutes / 60 == 0 ? 12 : minutes / 60;
    const std::string minute = (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
    settings.push_back({std::to_string(hour) + ":" + minute,
                        "_shortHandMC rotate " + std::to_string(minutes / 2.0) + "; _longHandMC rotate " +
                            std::to_string(minutes % 60 * 6),
                        minutes == ANSWER_MINUTES});
  }
  return settings;
}

}  // namespace clock

}  // namespace

std::vector<Group> groupsOf(const Subject& subject) {
  if (subject.settings) return {{.name = std::string(subject.name), .settings = subject.settings()}};
  if (subject.together) return {combinations(subject)};
  std::vector<Group> groups;
  for (std::size_t i = 0; i < subject.parts.size(); ++i) groups.push_back(alone(subject, i));
  return groups;
}

const std::vector<Subject>& subjects() {
  // Numbers, notches and answers as the box classes have them.
  static const std::vector<Subject> table{
      {.tag = "HIMITSUBOX",
       .name = "lid",
       // The sample above the lid too, which the eye compares it with.
       .region = rt::Rect{-184, -316, 368, 640},
       .settings = marquetry::nearSolved},
      {.tag = "BONBONI",
       .name = "covers",
       .parts = {{.path = "_kakusiBlueMC", .count = 5, .answer = 2, .also = 4},
                 {.path = "_kakusiRedMC", .count = 5, .answer = 4},
                 {.path = "_kakusiGreenMC", .count = 5, .answer = 3},
                 {.path = "_kakusiYellowMC", .count = 5, .answer = 5}}},
      {.tag = "FUYU",
       .name = "snowflakes",
       .parts = {{"_pattern1MC", 6, 1, 60}, {"_pattern2MC", 6, 1, 60}, {"_pattern3MC", 6, 1, 60}}},
      {.tag = "OYAZI",
       .name = "faces",
       .parts = {{"_table1MC", 6, 1, 60},
                 {"_table2MC", 6, 1, 60},
                 {"_table3MC", 6, 1, 60},
                 {"_table4MC", 6, 1, 60},
                 {"_table5MC", 6, 1, 60},
                 {"_table6MC", 6, 1, 60},
                 {"_table7MC", 6, 1, 60}}},
      {.tag = "NUIGURUMI",
       .name = "seams",
       .parts = {{"_nuime1MC", 4, 2}, {"_nuime2MC", 4, 3}, {"_nuime3MC", 4, 2}, {"_nuime4MC", 4, 4}}},
      {.tag = "MAO",
       .name = "lid",
       .parts = {{"_hutaMC._soto1MC", 8, 1, 45}, {"_hutaMC._soto2MC", 8, 1, 45}},
       .together = true,
       .ink = 0xe04aa8},
      {.tag = "MAO",
       .name = "tokens",
       .region = rt::Rect{-220, -220, 440, 440},
       .settings = imps::nearSolved},
      {.tag = "MUSICBOX",
       .name = "choir",
       .region = rt::Rect{-284, -80, 568, 152},
       .settings = choir::everyOrder},
      {.tag = "KIBO",
       .name = "left",
       .parts = {{"_panel1MC", 4, 3}, {"_panel2MC", 4, 2}, {"_panel3MC", 4, 4}, {"_panel4MC", 4, 3}}},
      {.tag = "KIBO",
       .name = "right",
       .view = "_gimic2MC",
       .parts = {{"_panel1MC", 4, 4}, {"_panel2MC", 4, 2}, {"_panel3MC", 4, 3}, {"_panel4MC", 4, 4}}},
      {.tag = "TAKANE",
       .name = "windows",
       .parts = {{"_meian1MC", 4, 2}, {"_meian2MC", 4, 4}, {"_meian3MC", 4, 3}}},
      {.tag = "SIN",
       .name = "windows",
       .parts = {{"_panel1MC", 4, 3}, {"_panel2MC", 5, 4}, {"_panel3MC", 6, 2}, {"_panel4MC", 5, 4}}},
      {.tag = "KAKO",
       .name = "discs",
       .parts = {{"_disk1MC", 12, 1, 30, 0},
                 {"_disk2MC", 12, 7, 30, 0},
                 {"_disk3MC", 12, 2, 30, 0},
                 {"_disk4MC", 12, 10, 30, 0}}},
      {.tag = "TWOCLOCK",
       .name = "hands",
       .region = rt::Rect{-130, -235, 260, 260},
       .settings = clock::times},
  };
  return table;
}

}  // namespace lookalikes
