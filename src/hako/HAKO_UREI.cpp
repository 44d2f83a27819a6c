#include "frame/MyMove.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int SUN = 1;
constexpr int MOON = 2;
constexpr int DAWN_KEY = 3;

// The six corners of the road on the lid, from her lodging to the bridge: day, night, day, night, night, day.
// Slot 0 is the start.
constexpr std::array ANS_KEY_ARR{0, SUN, MOON, SUN, MOON, MOON, SUN};
constexpr int MOVE_MAX = static_cast<int>(ANS_KEY_ARR.size()) - 1;
// Where the sun and the moon stand after so many right turns: each steps towards the middle on its own turns.
constexpr std::array SUN_MOVE_ARR{-210.0, -160.0, -160.0, -110.0, -110.0, -110.0, -60.0};
constexpr std::array MOON_MOVE_ARR{210.0, 210.0, 160.0, 160.0, 110.0, 60.0, 60.0};
constexpr double CLOUD_OPEN_X = 145;
constexpr double MOVE_FACTOR = 0.8;
constexpr double KEY_TURNED = 45;

/// A half-moon letter case. Its sun key and moon key are turned along the road on the lid; when the sun and
/// the moon have met, the clouds part on the keyhole of the key that the two make together.
class HAKO_UREI : public HAKO_BASE {
 public:
  HAKO_UREI() : HAKO_BASE("HAKO_UREI", {.answer = false}) {
    onTap(sunKeyMC_, [this] { keyTapFlg_ = SUN; });
    onTap(moonKeyMC_, [this] { keyTapFlg_ = MOON; });
    show({&sunKeyMC_, &moonKeyMC_, &closedSunKeyMC_, &closedMoonKeyMC_, &sunMoonKeyHitAreaMC_}, false);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    moveNum_ = 0;
    sunKeyMC_.rotation = moonKeyMC_.rotation = 0;
    sunMoveMC_.moveAllStop();
    moonMoveMC_.moveAllStop();
    animStat_ = Step::KEY;
    placeBodies();
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || animStat_ != Step::KEY; }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const int tapped = take(keyTapFlg_);
    sunMoveMC_.play_loop();
    moonMoveMC_.play_loop();
    if (animStat_ == Step::KEY && tapped) return moveNum_ >= MOVE_MAX ? takeOut(tapped) : turn(tapped);
    if (animStat_ == Step::MOVE_DELAY_KUMO && ++kumoDelayCnt_ == static_cast<int>(main.fps * 0.5))
      partClouds();
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat == View::CLOSED || animStat_ != Step::KEY) return false;
    const int itemNo = item.getItemNo();
    if (moveNum_ < MOVE_MAX && (itemNo == SUN || itemNo == MOON)) {
      auto& [key, onLid] = itemNo == SUN ? sunKeys_ : moonKeys_;
      if (key.visible || !item.isOver(key)) return false;
      key.visible = onLid.visible = true;
      playSE("SE_KATI");
      return true;
    }
    if (moveNum_ >= MOVE_MAX && itemNo == DAWN_KEY && item.isOver(sunMoonKeyHitAreaMC_)) {
      gimicClear("SE_KI_OPEN");
      return true;
    }
    return false;
  }

 private:
  enum class Step { KEY = 2, MOVE_DELAY, MOVE_DELAY_KUMO, MOVE_KUMO };
  struct KeyPair {
    rt::Clip& inView;
    rt::Clip& onLid;
  };

  void onHako1() override {
    HAKO_BASE::onHako1();
    // The last part cannot be undone.
    show({resetBtn}, moveNum_ < MOVE_MAX);
  }

  /// After the sixth right turn the keys come out again.
  void takeOut(int key) {
    auto& [inView, onLid] = key == SUN ? sunKeys_ : moonKeys_;
    if (!inView.visible) return;
    inView.visible = onLid.visible = false;
    itemGetFlg = key;
  }

  void turn(int key) {
    ++moveNum_;
    (key == SUN ? sunKeyMC_ : moonKeyMC_).rotation = KEY_TURNED;
    animStat_ = Step::MOVE_DELAY;
    playSE("SE_MOVE");
    if (key != ANS_KEY_ARR[moveNum_]) {
      moveNum_ = 0;
      sunMoveMC_.moveSet(sunMC_, SUN_MOVE_ARR[0], sunMC_.y, MOVE_FACTOR, [this] { endCallBack(); });
      moonMoveMC_.moveSet(moonMC_, MOON_MOVE_ARR[0], moonMC_.y, MOVE_FACTOR);
      return;
    }
    if (key == SUN) {
      sunMoveMC_.moveSet(sunMC_, SUN_MOVE_ARR[moveNum_], sunMC_.y, MOVE_FACTOR, [this] { endCallBack(); });
    } else {
      moonMoveMC_.moveSet(moonMC_, MOON_MOVE_ARR[moveNum_], moonMC_.y, MOVE_FACTOR,
                          [this] { endCallBack(); });
    }
    if (moveNum_ < MOVE_MAX) return;
    hakoUnionOkFlg = true;
    hakoCloseMC->gotoAndStop(2);
    show({resetBtn, closeBtn}, false);
  }

  void partClouds() {
    sunMoveMC_.moveSet(rightCloudMC_, CLOUD_OPEN_X, rightCloudMC_.y, MOVE_FACTOR, [this] { endCallBack(); });
    moonMoveMC_.moveSet(leftCloudMC_, -CLOUD_OPEN_X, leftCloudMC_.y, MOVE_FACTOR);
    playSE("SE_MOVE");
    animStat_ = Step::MOVE_KUMO;
  }

  void endCallBack() {
    placeBodies();
    sunKeyMC_.rotation = moonKeyMC_.rotation = 0;
    if (animStat_ == Step::MOVE_KUMO) {
      animStat_ = Step::KEY;
      show({closeBtn}, hakoStat != View::CLOSED);
    } else if (moveNum_ >= MOVE_MAX) {
      animStat_ = Step::MOVE_DELAY_KUMO;
      kumoDelayCnt_ = 0;
    } else {
      animStat_ = Step::KEY;
    }
  }

  void placeBodies() {
    sunMC_.x = SUN_MOVE_ARR[moveNum_];
    moonMC_.x = MOON_MOVE_ARR[moveNum_];
  }

  rt::Clip& sunMC_ = gimic1MC->child("_sunMC");
  rt::Clip& moonMC_ = gimic1MC->child("_moonMC");
  rt::Clip& sunKeyMC_ = gimic1MC->child("_sunKeyMC");
  rt::Clip& moonKeyMC_ = gimic1MC->child("_moonKeyMC");
  rt::Clip& leftCloudMC_ = gimic1MC->child("_leftCloudMC");
  rt::Clip& rightCloudMC_ = gimic1MC->child("_rightCloudMC");
  rt::Clip& sunMoonKeyHitAreaMC_ = gimic1MC->child("_sunMoonKeyHitAreaMC");
  rt::Clip& closedSunKeyMC_ = hakoCloseMC->child("_sunKeyMC");
  rt::Clip& closedMoonKeyMC_ = hakoCloseMC->child("_moonKeyMC");
  KeyPair sunKeys_{sunKeyMC_, closedSunKeyMC_};
  KeyPair moonKeys_{moonKeyMC_, closedMoonKeyMC_};

  MyMove sunMoveMC_, moonMoveMC_;
  Step animStat_ = Step::KEY;
  int moveNum_ = 0;
  int kumoDelayCnt_ = 0;
  int keyTapFlg_ = 0;
};

const rt::ClassRegistration<HAKO_UREI> registration{"hako.HAKO_UREI"};

}  // namespace
}  // namespace quonta
