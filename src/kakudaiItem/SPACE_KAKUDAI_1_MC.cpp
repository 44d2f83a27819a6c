#include "kakudaiItem/KakudaiBaseMC.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

/// The courier's glowing ring. Each tap lights its next picture: a sign counted in dots, the sums that give
/// away the other signs, and last the code in those signs.
class SPACE_KAKUDAI_1_MC : public KakudaiBaseMC {
 public:
  SPACE_KAKUDAI_1_MC() : KakudaiBaseMC("SPACE_KAKUDAI_1_MC") { turnOnTap("SE_LIGHT_UP"); }
};

const rt::ClassRegistration<SPACE_KAKUDAI_1_MC> registration{"kakudaiItem.SPACE_KAKUDAI_1_MC"};

}  // namespace
}  // namespace quonta
