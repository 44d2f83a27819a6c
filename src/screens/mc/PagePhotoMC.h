#pragma once

#include "screens/mc/SelectHakoMC.h"

namespace quonta {

/// One stage's photograph in the book: its box, number and title, and a stamp once it is cleared. The last
/// stage keeps its name back and counts the boxes still to open. A tap anywhere on it targets the photo.
class PagePhotoMC : public rt::Clip {
 public:
  PagePhotoMC();

  void changeHako(int stageNo);
  /// Starts the reveal, in which the grey photograph takes on its colours.
  void startDissolve();
  bool getIsDissolve() const { return stageHakoMC_.getIsMosaic(); }
  void play_loop();

 private:
  void showCaption(int stageNo);
  void showLock(double opacity);

  Main& main;
  SelectHakoMC& stageHakoMC_;
};

}  // namespace quonta
