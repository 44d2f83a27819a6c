#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "support/OpenStage.h"

namespace quonta::test {
namespace {

constexpr int POSITIONS = 8;
constexpr double INNER_RIM = 110, OUTER_RIM = 198;
/// How far from a rim the crack is looked for, clear of the rim's brass and the crack's dark edge.
constexpr double BESIDE_RIM = 4;
/// Ends closer than this along the rim meet; a notch moves them 86 units or more.
constexpr double MEETS = 24;
constexpr rt::Rgb CRACK = 0xe04aa8;
constexpr double LID_HALF = 270;

/// MAO's lid, whose rings the player turns by taps, one notch at a time.
class MaoLid : public testing::Test {
 protected:
  void turnInner() { stage.play("tap _hutaMC@0,40"); }
  void turnOuter() { stage.play("tap _hutaMC@0,-160"); }

  /// Whether the crack runs on across both rims: each of its ends at a rim meets one on the rim's other side.
  bool crackJoins() {
    const auto& lid = stage.player.named("_hutaMC");
    rt::BitmapData picture(2 * LID_HALF, 2 * LID_HALF, 1);
    picture.draw(lid, rt::Matrix::translation(LID_HALF, LID_HALF));
    const rt::Image& image = *picture.image();
    return meets(image, INNER_RIM) && meets(image, OUTER_RIM);
  }

 private:
  /// The points at that distance from the centre where the crack shows, as lengths along its circle.
  static std::vector<double> crackAt(const rt::Image& image, double radius) {
    std::vector<double> found;
    const int samples = static_cast<int>(2 * std::numbers::pi * radius);
    for (int i = 0; i < samples; ++i) {
      const double angle = 2 * std::numbers::pi * i / samples;
      const auto x = static_cast<int>(std::lround(LID_HALF + radius * std::cos(angle)));
      const auto y = static_cast<int>(std::lround(LID_HALF + radius * std::sin(angle)));
      if (isCrack(image.at(x, y))) found.push_back(i);
    }
    return found;
  }

  static bool isCrack(std::uint32_t pixel) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int step = static_cast<int>((pixel >> shift) & 0xff) - static_cast<int>((CRACK >> shift) & 0xff);
      if (std::abs(step) > 48) return false;
    }
    return true;
  }

  static bool covers(const std::vector<double>& ends, const std::vector<double>& others, double around) {
    for (const double end : ends) {
      bool met = false;
      for (const double other : others) {
        const double apart = std::fmod(std::abs(end - other), around);
        met = met || std::min(apart, around - apart) <= MEETS;
      }
      if (!met) return false;
    }
    return true;
  }

  static bool meets(const rt::Image& image, double rim) {
    // Lengths along the rim itself, whichever side they were found on.
    auto inside = crackAt(image, rim - BESIDE_RIM), outside = crackAt(image, rim + BESIDE_RIM);
    for (double& at : inside) at *= rim / (rim - BESIDE_RIM);
    for (double& at : outside) at *= rim / (rim + BESIDE_RIM);
    const double around = 2 * std::numbers::pi * rim;
    return !inside.empty() && covers(inside, outside, around) && covers(outside, inside, around);
  }

  OpenStage stage{"MAO"};
};

TEST_F(MaoLid, TheCrackRunsWholeInOneSettingOfTheRingsOnly) {
  // The rings start at 4 and 7 of their eight positions, and the crack runs whole at 1 and 1.
  int inner = 4, outer = 7;
  std::vector<std::pair<int, int>> whole;
  for (int outerTurns = 0; outerTurns < POSITIONS; ++outerTurns) {
    for (int innerTurns = 0; innerTurns < POSITIONS; ++innerTurns) {
      if (crackJoins()) whole.emplace_back(inner, outer);
      turnInner();
      inner = inner % POSITIONS + 1;
    }
    turnOuter();
    outer = outer % POSITIONS + 1;
  }
  EXPECT_EQ(whole, (std::vector<std::pair<int, int>>{{1, 1}}));
}

}  // namespace
}  // namespace quonta::test
