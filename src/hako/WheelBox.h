#pragma once

#include <span>
#include <vector>

#include "frame/MyMove.h"
#include "hako/HAKO_BASE.h"

namespace quonta {

/// A box whose first view holds a row of wheels. A swipe up or down rolls one of them by one value, round and
/// round. The answer button judges them as they last stood still, so a press during a roll counts the values
/// from before it; a wrong answer only shakes the box.
///
/// A wheel is a masked strip of faces 110 apart, placed with 0 in its window and with the faces of the other
/// end repeated beyond each end, and a zone where its swipes begin. A swipe is lost if it leaves the view, so
/// give the view a zone much larger than the wheels. assets/kit/wheels.svg has the parts.
class WheelBox : public HAKO_BASE {
 public:
  void restartStep(bool hierarchy) override;
  void play_loop() override;
  bool isBusy() const override { return moveFlg_ || HAKO_BASE::isBusy(); }

 protected:
  struct Rules {
    /// One value for each wheel. It must outlive the box.
    std::span<const int> answer;
    /// The values run from 0 to this.
    int dialMax = 9;
    std::string_view clearSound = "SE_KI_OPEN";
    /// The frame of the closed picture once the box is solved; without one it keeps its frame.
    std::optional<int> solvedFrame = {};
    std::string_view strips = "_dialMC#", zones = "_hitAreaMC#";
  };

  WheelBox(std::string_view libraryName, Rules rules);

 private:
  struct Wheel {
    rt::Clip& strip;
    int value = 0;
    MyMove move = {};
  };
  struct Press {
    std::optional<int> dialNo;
    double y = 0, time = 0;
  };

  void onDialDown(const rt::PointerEvent& event);
  void onDialUp(const rt::PointerEvent& event);
  void roll(Wheel& wheel, int step);
  void changeCheckDials();
  bool showsAnswer() const;
  /// The y of a strip that shows this value.
  double hoseiY(int value) const;

  const Rules rules_;
  const ClipRow zones_;
  std::vector<Wheel> wheels_;
  double defaultDialY_ = 0;
  Press press_;
  /// From a swipe until every wheel stands still.
  bool moveFlg_ = false;
  /// Whether the wheels showed the answer when they last stood still.
  bool clearCheckFlg_ = false;
};

}  // namespace quonta
