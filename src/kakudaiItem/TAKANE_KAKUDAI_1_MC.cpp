#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

constexpr int YUBIWA_KAKUDO_MAX = 3;

/// The pearl ring, turned a third at each tap to show the next drawing inside its band.
class TAKANE_KAKUDAI_1_MC : public KakudaiBaseMC {
 public:
  TAKANE_KAKUDAI_1_MC() : KakudaiBaseMC("TAKANE_KAKUDAI_1_MC") {
    mouseChildren = false;
    main.myClickManager->addEventListener(*this, [this] { onYubiwa(); });
  }

 private:
  // The turn counts by itself, whatever frames the art has.
  void onYubiwa() {
    yubiwaTouchFlg = yubiwaTouchFlg % YUBIWA_KAKUDO_MAX + 1;
    gotoAndStop(yubiwaTouchFlg);
    main.soundMaster->playSE("SE_TAP");
  }

  int yubiwaTouchFlg = 1;
};

const rt::ClassRegistration<TAKANE_KAKUDAI_1_MC> registration{"kakudaiItem.TAKANE_KAKUDAI_1_MC"};

}  // namespace
}  // namespace quonta
