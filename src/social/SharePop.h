#pragma once

#include <string>

#include "runtime/display/BitmapData.h"
#include "screens/pop/BasePop.h"

namespace quonta {

class SelectHakoMC;

/// Where the player shares from. The title shares the game, and the other two the selected stage.
enum class ShareScene { TITLE, GAME, RESULT };

/// Shows the text and the picture to be shared. Its three share buttons all open the same share sheet, and
/// do nothing where there is none. Without a server the text has no link, which would lead nowhere. Presses
/// during the opening and closing are dropped.
class SharePop : public BasePop {
 public:
  SharePop();

  void popOpen(ShareScene scene);
  /// False while closed.
  bool play_loop();

 private:
  enum class Button { NONE, SHARE, CLOSE };

  /// Each sets the picture and returns the text's first line.
  std::string presentGame();
  std::string presentStage(int stageNo);

  SelectHakoMC& hakoMC_;
  rt::Bitmap& shareBitmap_;
  std::string shareStr_;
  Button buttonFlg_ = Button::NONE;
};

}  // namespace quonta
