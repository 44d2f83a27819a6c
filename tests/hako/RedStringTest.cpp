#include <gmock/gmock.h>

#include <map>
#include <queue>
#include <set>

#include "hako/RedStringTable.h"
#include "runtime/Files.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

using namespace redstring;

std::set<std::string> tableNames() {
  std::set<std::string> names;
  for (std::size_t k = 0; k < STRING_MAX; ++k)
    names.insert("_lineMC" + std::to_string(CHECK_LINE_NO_TATE[k]) + "_" +
                 std::to_string(CHECK_LINE_NO_YOKO[k]));
  return names;
}

int lengthBetween(int one, int other) {
  for (std::size_t k = 0; k < STRING_MAX; ++k) {
    if (CHECK_LINE_NO_TATE[k] == std::min(one, other) && CHECK_LINE_NO_YOKO[k] == std::max(one, other))
      return static_cast<int>(k);
  }
  return -1;
}

TEST(HAKO_REDSTRING, TheHeartShowsExactlyTheSixteenLengthsOfTheTable) {
  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  const rt::Clip box("HAKO_REDSTRING");
  std::set<std::string> drawn;
  for (const auto& child : box.child("_gimic1MC").children()) {
    if (child->name.starts_with("_lineMC")) drawn.insert(child->name);
  }
  EXPECT_EQ(tableNames().size(), std::size_t{STRING_MAX});
  EXPECT_EQ(drawn, tableNames());
}

TEST(HAKO_REDSTRING, TheWholeCordTakesSeventeenTapsAndStartsOnlyWhereThreeLengthsMeet) {
  // A state of the box: the stud where the walk stands (0 before the first tap) and the lengths drawn. The
  // drawn lengths leave an odd count at the first stud and the present one only, so a state tells its start.
  using State = std::pair<int, unsigned>;
  constexpr unsigned ALL = (1u << STRING_MAX) - 1;
  std::map<State, int> taps{{{0, 0u}, 0}};
  std::map<State, int> firstStud;
  std::queue<State> open{{{0, 0u}}};
  std::optional<int> shortest;
  std::set<int> winningStarts;
  while (!open.empty()) {
    const auto [at, drawn] = open.front();
    open.pop();
    if (drawn == ALL) {
      if (!shortest) shortest = taps[{at, drawn}];
      winningStarts.insert(firstStud[{at, drawn}]);
      continue;
    }
    for (int stud = 1; stud <= KANAGU_MAX; ++stud) {
      const int length = lengthBetween(at, stud);
      if (stud == at || (at != 0 && length < 0)) continue;
      const State next{stud, at == 0 ? drawn : drawn ^ 1u << length};
      if (!taps.try_emplace(next, taps[{at, drawn}] + 1).second) continue;
      firstStud[next] = at == 0 ? stud : firstStud[{at, drawn}];
      open.push(next);
    }
  }
  EXPECT_EQ(shortest, 17);
  // A walk leaves each length drawn that it passed an odd number of times, so its ends are the studs with an
  // odd number of lengths.
  EXPECT_THAT(winningStarts, testing::ElementsAre(1, 4));
}

}  // namespace
}  // namespace quonta::test
