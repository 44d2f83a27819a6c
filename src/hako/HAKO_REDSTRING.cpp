#include <algorithm>
#include <string>
#include <vector>

#include "hako/HAKO_BASE.h"
#include "hako/RedStringTable.h"

namespace quonta {
namespace {

using namespace redstring;

/// The marker waits here, off the heart, until the first stud is chosen.
constexpr double MARKER_AWAY_X = 2000;

/// A heart-shaped case bound by one red cord: it opens when the cord is laid along all sixteen lengths.
class HAKO_REDSTRING : public HAKO_BASE {
 public:
  HAKO_REDSTRING() : HAKO_BASE("HAKO_REDSTRING") {
    latchTaps(kanagu_, kanaguPushFlg_);
    for (std::size_t k = 0; k < STRING_MAX; ++k) {
      const std::string name =
          "_lineMC" + std::to_string(CHECK_LINE_NO_TATE[k]) + "_" + std::to_string(CHECK_LINE_NO_YOKO[k]);
      lines_.push_back(&gimic1MC->child(name));
      lines_.back()->mouseEnabled = false;
    }
    selectKanaguMC_.mouseEnabled = selectKanaguMC_.mouseChildren = false;
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    drawn_.fill(false);
    selectNo_ = 0;
    selectKanaguMC_.visible = false;
    selectKanaguMC_.x = MARKER_AWAY_X;
    changeCheckLines();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    if (isSolved()) return;
    if (take(clearShinseiFlg)) {
      if (!judge(allDrawn(), "SE_KI_OPEN")) return;
      hakoCloseMC->gotoAndStop(2);
      return;
    }
    if (const auto stud = take(kanaguPushFlg_)) changeKanagu(*stud);
  }

 private:
  /// One step of the walk: along the length to a joined stud, which draws it or, walked again, takes it up.
  void changeKanagu(int stud) {
    if (stud == selectNo_) return;
    const int line = lineBetween(stud, selectNo_);
    if (selectNo_ != 0 && line < 0) return;
    const bool begun = selectNo_ != 0;
    selectNo_ = stud;
    selectKanaguMC_.visible = true;
    selectKanaguMC_.setPosition(kanagu_[stud].position());
    playSE("SE_TAP");
    if (!begun) return;
    drawn_.at(static_cast<std::size_t>(line)) ^= true;
    changeCheckLines();
  }

  /// The number of the length that joins the two studs, or -1.
  static int lineBetween(int one, int other) {
    const int low = std::min(one, other), high = std::max(one, other);
    for (int k = 0; k < STRING_MAX; ++k) {
      if (CHECK_LINE_NO_TATE.at(static_cast<std::size_t>(k)) == low &&
          CHECK_LINE_NO_YOKO.at(static_cast<std::size_t>(k)) == high)
        return k;
    }
    return -1;
  }

  void changeCheckLines() {
    for (std::size_t k = 0; k < STRING_MAX; ++k) lines_[k]->visible = drawn_[k];
  }

  bool allDrawn() const {
    return std::ranges::all_of(drawn_, [](bool drawn) { return drawn; });
  }

  ClipRow kanagu_{*gimic1MC, "_kanaguMC#", 1, KANAGU_MAX};
  rt::Clip& selectKanaguMC_ = gimic1MC->child("_selectKanaguMC");
  std::vector<rt::Clip*> lines_;
  std::array<bool, STRING_MAX> drawn_{};
  std::optional<int> kanaguPushFlg_;
  /// The stud where the walk stands, 0 before it has begun.
  int selectNo_ = 0;
};

const rt::ClassRegistration<HAKO_REDSTRING> registration{"hako.HAKO_REDSTRING"};

}  // namespace
}  // namespace quonta
