#pragma once

#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

namespace quonta {

class Main;

/// A stage's box picture, centred on the origin, in colour or in grey, and the mosaic that turns the grey one
/// into the colour one. It takes no input. Place it with `data-class="SelectHakoMC"`.
class SelectHakoMC : public rt::Clip {
 public:
  SelectHakoMC();

  void changeHako(int stageNo);
  void changeGrayHako(int stageNo);

  /// Starts the reveal: after a short delay the blocks grow for so many seconds and shrink for as many. All
  /// its frames are computed now.
  void setMosaic(int seconds);
  void play_loop();
  bool getIsMosaic() const { return !frames_.empty(); }
  /// How far the reveal has come, from 0 to 1.
  double getMosaicProgress() const;

 private:
  using Picture = std::shared_ptr<const rt::BitmapData>;

  Picture pictureOf(const char* prefix) const;
  void show(Picture picture);

  Main& main;
  rt::Bitmap& bitmap_;
  int stageNo_ = 0;
  std::vector<Picture> frames_;
  int bitmapCnt_ = 0;
  int mosaicDelayCnt_ = 0;
};

}  // namespace quonta
