/*
 * Shows a stage's box and plays a reveal from frames computed beforehand. setMosaic fills frames_
 * with blends of the grey and the colour picture; play_loop waits out a delay and then shows one
 * frame a tick. A reveal counts as running as long as frames_ is not empty, so clearing it is what
 * ends the reveal.
 */
#include "screens/mc/SelectHakoMC.h"

#include <algorithm>
#include <cmath>

#include "data/Tables.h"
#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tutility.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

constexpr const char* COLOUR = "HAKO_";
constexpr const char* GRAY = "HAKO_GRAY_";
constexpr int FUSION_MAX = 255;
constexpr double MOSAIC_DELAY_SECONDS = 0.4;

/// Each channel takes `ratio` 256ths from `colour` and the rest from `gray`; two channels go at a time.
std::uint32_t blend(std::uint32_t gray, std::uint32_t colour, std::uint32_t ratio) {
  constexpr std::uint32_t PAIR = 0x00ff00ff;
  const auto mix = [&](int shift) {
    // The empty byte above each channel leaves room for the product, as 255 * 256 fits in 16 bits.
    // With gray 100, colour 200 and ratio 64, a channel becomes (200 * 64 + 100 * 192) >> 8 = 125.
    return ((colour >> shift & PAIR) * ratio + (gray >> shift & PAIR) * (256 - ratio)) >> 8 & PAIR;
  };
  return mix(0) | mix(8) << 8;
}

/// The blend of two pictures in squares of `block` units. One pixel to a unit is all that squares need.
std::shared_ptr<const rt::BitmapData> mosaic(const rt::BitmapData& gray, const rt::BitmapData& colour,
                                             int ratio, int block) {
  const int width = colour.width(), height = colour.height();
  const auto sample = [&](const rt::Image& image, int x, int y) {
    // Reads the middle of the square, kept inside the picture, and scales units to image pixels:
    // for x 20, block 10 and width 25, 25 is cut to 24, which is pixel 48 of an image 50 wide.
    return image.at(std::min(x + block / 2, width - 1) * image.width() / width,
                    std::min(y + block / 2, height - 1) * image.height() / height);
  };
  const auto grayImage = gray.image(), colourImage = colour.image();
  auto frame = std::make_shared<rt::BitmapData>(width, height, 1);
  rt::Image& image = frame->editImage();
  for (int top = 0; top < height; top += block) {
    for (int left = 0; left < width; left += block) {
      const auto pixel = blend(sample(*grayImage, left, top), sample(*colourImage, left, top), ratio);
      for (int y = top; y < std::min(top + block, height); ++y) {
        std::fill_n(&image.at(left, y), std::min(block, width - left), pixel);
      }
    }
  }
  return frame;
}

const rt::ClassRegistration<SelectHakoMC> registration{"SelectHakoMC"};

}  // namespace

SelectHakoMC::SelectHakoMC() : main(Main::getInstance()), bitmap_(add<rt::Bitmap>()) {
  Tutility::toEnabled(*this, false);
}

void SelectHakoMC::changeHako(int stageNo) {
  stageNo_ = stageNo;
  show(pictureOf(COLOUR));
}

void SelectHakoMC::changeGrayHako(int stageNo) {
  stageNo_ = stageNo;
  show(pictureOf(GRAY));
}

void SelectHakoMC::setMosaic(int seconds) {
  const int maxResolution = main.fps * seconds;
  const int count = 2 * maxResolution;
  // At 30 fps for one second, count is 60 and the speed is 4.25 rounded to 4. The blocks reach 30
  // at k = 30 and are down to 2 at k = 59, where the ratio is 236; play_loop then puts up the real
  // colour picture.
  const int fusionSpeed = static_cast<int>(std::lround(static_cast<double>(FUSION_MAX) / count));
  const Picture gray = pictureOf(GRAY), colour = pictureOf(COLOUR);
  frames_ = {gray};
  for (int k = 1; k < count; ++k) {
    frames_.push_back(
        mosaic(*gray, *colour, std::min(fusionSpeed * k, FUSION_MAX), std::min(k, count + 1 - k)));
  }
  bitmapCnt_ = mosaicDelayCnt_ = 0;
  show(gray);
}

void SelectHakoMC::play_loop() {
  // The delay counter is not reset between frames, so the wait happens once, before the first
  // blend.
  if (!getIsMosaic() || ++mosaicDelayCnt_ < main.frames(MOSAIC_DELAY_SECONDS)) return;
  if (++bitmapCnt_ < std::ssize(frames_)) return show(frames_[bitmapCnt_]);
  frames_.clear();
  show(pictureOf(COLOUR));
}

double SelectHakoMC::getMosaicProgress() const {
  // With no frames the answer is 1, which also keeps the division from meeting a zero.
  return getIsMosaic() ? static_cast<double>(bitmapCnt_) / static_cast<double>(frames_.size()) : 1;
}

SelectHakoMC::Picture SelectHakoMC::pictureOf(const char* prefix) const {
  return main.bitmapDataMaster->getHakoBmp(prefix + main._tables->getStageTag(stageNo_) + "_BMP");
}

void SelectHakoMC::show(Picture picture) {
  // This comes first because the next step moves the picture away.
  bitmap_.setPosition(picture->rect().center() * -1);
  bitmap_.bitmapData = std::move(picture);
}

}  // namespace quonta
