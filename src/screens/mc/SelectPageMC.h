#pragma once

#include <array>

#include "data/Pro.h"
#include "frame/PointerHandler.h"
#include "screens/mc/PagePhotoMC.h"

namespace quonta {

/// One page of the book: four photographs, the page number and, on the last page, the all-clear message.
class SelectPageMC : public rt::Clip {
 public:
  /// Gets the taps on the photos of stages that are not locked; a photo's click key is its stage number.
  explicit SelectPageMC(PointerHandler touchCallBack);

  /// Fills the page, once.
  void setPage(int pageNo);
  void play_loop();

  /// Opens the page's waiting stages and starts their reveals; true if there were any.
  bool checkKaihoHako();
  /// True while a photo is revealing.
  bool checkIsKaiho() const;
  /// Starts the all-clear message if it is due; true if it was.
  bool checkClearEffect();
  /// True until the message stands on its last frame.
  bool checkIsClearEffect() const { return messageMC_.currentFrame() < messageMC_.totalFrames(); }

 private:
  int stageNoOf(int photo) const { return (pageNo_ - 1) * Pro::ONE_PAGE_MAX + photo + 1; }
  void prepareMessage();

  Main& main;
  PointerHandler touchCallBackFunction_;
  std::array<PagePhotoMC*, Pro::ONE_PAGE_MAX> pagePhotoArr_{};
  rt::Clip& messageMC_;
  int pageNo_ = 1;
  bool allClearEffectStartFlg_ = false;
};

}  // namespace quonta
