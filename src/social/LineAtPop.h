#pragma once

#include "screens/pop/BasePop.h"

namespace quonta {

/// Invites the player to add the maker's LINE account, and stays open while the browser shows that page.
/// Without a server the add button opens nothing. Presses during the opening and closing are dropped.
class LineAtPop : public BasePop {
 public:
  LineAtPop();

  void popOpen() { openCommon(); }
  /// False while closed.
  bool play_loop();

 private:
  enum class Button { NONE, TUIKA, CLOSE };

  Button buttonFlg_ = Button::NONE;
};

}  // namespace quonta
