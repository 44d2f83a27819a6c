#include "kakudaiItem/KakudaiBaseMC.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

/// The inspector's notebook. Its last page is kept free for the thief's card.
class KAITO_KAKUDAI_1_MC : public KakudaiBaseMC {
 public:
  KAITO_KAKUDAI_1_MC() : KakudaiBaseMC("KAITO_KAKUDAI_1_MC") { turnOnTap("SE_KAMI_MEKURU"); }

  bool getItemUseCheck() const override { return currentFrame() == totalFrames(); }
};

const rt::ClassRegistration<KAITO_KAKUDAI_1_MC> registration{"kakudaiItem.KAITO_KAKUDAI_1_MC"};

}  // namespace
}  // namespace quonta
