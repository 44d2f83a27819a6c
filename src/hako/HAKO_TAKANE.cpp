#include "hako/PanelBox.h"

namespace quonta {
namespace {

constexpr int BUTTON_MAX = 3;
// The looks of a window, as the moon's: full, lit on the right, dark, lit on the left.
enum Look { FULL = 1, RIGHT_LIT, DARK, LEFT_LIT };
// The ring's three drawings put the lamp and an eye round the pearl, one drawing for each window from the
// foot of the mountain up. The eye sees the lit half from the side in the first, from behind in the second
// and from the other side in the third.
constexpr std::array<int, BUTTON_MAX> BUTTON_ANS_ARR{RIGHT_LIT, LEFT_LIT, DARK};

/// A mountain with three round windows, which turn from light to dark like the moon.
class HAKO_TAKANE : public PanelBox {
 public:
  HAKO_TAKANE() : PanelBox("HAKO_TAKANE", {}) {
    const ClipRow windows{*gimic1MC, "_meian#MC", 1, BUTTON_MAX};
    const int MEIAN_MAX = windows[1].totalFrames();
    for (rt::Clip& window : windows)
      addPanel(window, {1, MEIAN_MAX, 1, [](rt::Clip& clip, int look) { clip.gotoAndStop(look); }});
    latchTaps(windows, panelLatch);
  }

 private:
  bool isAnswer() const override { return statesAre(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_TAKANE> registration{"hako.HAKO_TAKANE"};

}  // namespace
}  // namespace quonta
