#pragma once

#include "screens/EasedSlide.h"
#include "screens/pop/BasePop.h"
#include "social/SocialPops.h"

namespace quonta {

/// The stage screen's menu: back to the book, LINE, recommended apps, share and the two sound switches. Its
/// buttons slide in from the right, and it takes input once they have arrived.
class MenuPop : public BasePop {
 public:
  MenuPop();

  void popOpen();
  bool play_loop();
  /// Also closes its share or LINE pop-up.
  void closeCommon() override;

 private:
  enum class Button { NONE, STAGE_SELECT, LINE, OSUSUME, SHARE, BGM, SE };

  void slideStep();
  void act(Button button);

  rt::Clip& stageSelectBtn_;
  rt::Clip& bgmBtn_;
  rt::Clip& seBtn_;
  const rt::Point endPoint_;
  EasedSlide slide_;
  SocialPops pops_{*this, ShareScene::GAME};
  Button buttonFlg_ = Button::NONE;
};

}  // namespace quonta
