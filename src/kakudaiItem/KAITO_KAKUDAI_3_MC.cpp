#include "kakudaiItem/KakudaiBaseMC.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

/// The notebook with the thief's card in it, which stays in sight beside every page.
class KAITO_KAKUDAI_3_MC : public KakudaiBaseMC {
 public:
  KAITO_KAKUDAI_3_MC() : KakudaiBaseMC("KAITO_KAKUDAI_3_MC") { turnOnTap("SE_KAMI_MEKURU"); }
};

const rt::ClassRegistration<KAITO_KAKUDAI_3_MC> registration{"kakudaiItem.KAITO_KAKUDAI_3_MC"};

}  // namespace
}  // namespace quonta
