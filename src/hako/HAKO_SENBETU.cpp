#include <algorithm>
#include <array>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int NONE = -1;

/// One errand: where the key points, and the digits keyed in after it.
struct Round {
  int keyStat;
  std::array<int, 3> code;
};

// The mistress's four errands on the map in the tray, in her order. The key points down the street of the
// shop, and the goods are spelt in digits by the table of readings: にく, やさい, しお, はな.
constexpr std::array<Round, 4> ROUNDS{
    {{3, {2, 9, NONE}}, {1, {8, 3, 1}}, {4, {4, 0, NONE}}, {2, {8, 7, NONE}}}};
constexpr int BUTTON_LAMP_MAX = static_cast<int>(ROUNDS.size());
constexpr std::size_t BUTTON_PUSH_MAX = 3;
constexpr int KEY_STAT_MAX = 4;
constexpr double KEY_STEP_DEGREES = 45;
constexpr double BUTTON_DELAY_SECONDS = 0.2;
constexpr int KEY_ITEM = 1;

static_assert(std::ranges::all_of(ROUNDS, [](const Round& round) { return round.code[0] != NONE; }),
              "an errand needs at least one digit");

/// The hatch in an automaton's chest: a keypad that counts only once the key is in, four lamps for the
/// errands done, and the key, which each tap turns one step further and back again.
class HAKO_SENBETU : public HAKO_BASE {
 public:
  HAKO_SENBETU() : HAKO_BASE("HAKO_SENBETU", {.answer = false}) {
    latchTaps(buttons_, buttonFlg_);
    latchTaps(keyMC_, keyTouchFlg_);
    keyMC_.mouseChildren = false;
    lamps_.setEnabled(false);
    keyLamps_.setEnabled(false);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    buttonFlg_.reset();
    keyTouchFlg_ = false;
    keyMukiFlg_ = true;
    keyStat_ = 1;
    buttonPushReset();
    lampCheck();
    keyRotationCheck();
    buttons_.setVisible(true);
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto button = take(buttonFlg_);
    const bool keyTapped = take(keyTouchFlg_);
    if (isSolved() || isPaused()) return;
    if (button) press(*button);
    // A key tap of the same tick still counts, after the press: the flash only holds back later input.
    if (keyTapped && !isSolved()) turnKey();
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (isPaused() || keySasikomiFlg_) return false;
    if (item.getItemNo() != KEY_ITEM || !item.isOver(keyMC_)) return false;
    keySasikomiFlg_ = true;
    playSE("SE_KATI");
    hakoCloseMC->gotoAndStop(2);
    buttonPushReset();
    keyRotationCheck();
    return true;
  }

 private:
  void press(int number) {
    buttons_[number].visible = false;
    if (++buttonPushNum_ <= BUTTON_PUSH_MAX) entry_[buttonPushNum_ - 1] = number;
    stepCheck();
    playSE("SE_TAP");
    pause(main.frames(BUTTON_DELAY_SECONDS), [this] {
      buttons_.setVisible(true);
      stepCheck();
    });
  }

  /// 1, 2, 3, 4, 3, 2, 1, 2, ...
  void turnKey() {
    if (!keySasikomiFlg_) return;
    if (keyStat_ == KEY_STAT_MAX) keyMukiFlg_ = false;
    if (keyStat_ == 1) keyMukiFlg_ = true;
    keyStat_ += keyMukiFlg_ ? 1 : -1;
    playSE("SE_KATI");
    keyRotationCheck();
  }

  void keyRotationCheck() {
    keyLamps_.setVisible(false);
    keyMC_.visible = keySasikomiFlg_;
    if (!keySasikomiFlg_) return;
    keyLamps_[keyStat_].visible = true;
    keyMC_.rotation = (keyStat_ - 1) * KEY_STEP_DEGREES;
    stepCheck();
  }

  /// A mismatch clears nothing, so the digits may come before the key is turned, or after.
  void stepCheck() {
    if (!keySasikomiFlg_ || buttonLampStat_ == BUTTON_LAMP_MAX || buttonPushNum_ > BUTTON_PUSH_MAX) return;
    const Round& round = ROUNDS[static_cast<std::size_t>(buttonLampStat_)];
    if (keyStat_ != round.keyStat || entry_ != round.code) return;
    ++buttonLampStat_;
    lampCheck();
    buttonPushReset();
    playSE("SE_LIGHT_UP");
    if (buttonLampStat_ < BUTTON_LAMP_MAX) return;
    hakoCloseMC->gotoAndStop(3);
    gimicClear("SE_KI_OPEN");
  }

  void buttonPushReset() {
    buttonPushNum_ = 0;
    entry_.fill(NONE);
  }

  void lampCheck() {
    for (int lamp = lamps_.first(); lamp <= lamps_.last(); ++lamp)
      lamps_[lamp].visible = lamp <= buttonLampStat_;
  }

  const ClipRow buttons_{*gimic1MC, "_button#MC", 0, 9};
  const ClipRow lamps_{*gimic1MC, "_lamp#MC", 1, BUTTON_LAMP_MAX};
  const ClipRow keyLamps_{*gimic1MC, "_keyLamp#MC", 1, KEY_STAT_MAX};
  rt::Clip& keyMC_ = gimic1MC->child("_keyMC");
  std::array<int, BUTTON_PUSH_MAX> entry_{NONE, NONE, NONE};
  std::size_t buttonPushNum_ = 0;
  int buttonLampStat_ = 0;
  int keyStat_ = 1;
  bool keyMukiFlg_ = true;
  bool keySasikomiFlg_ = false;
  std::optional<int> buttonFlg_;
  bool keyTouchFlg_ = false;
};

const rt::ClassRegistration<HAKO_SENBETU> registration{"hako.HAKO_SENBETU"};

}  // namespace
}  // namespace quonta
