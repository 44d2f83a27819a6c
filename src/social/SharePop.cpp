/*
 * Composes the shared text and picks its picture when the pop-up opens, then hands both to
 * `MyShare` when a share button is pressed. The scene decides between the game and the selected
 * stage; `popOpen` adds the genre, the link and the hashtag below the first line. `shareStr_` and
 * the bitmap keep what the last opening gave them until the next one.
 */
#include "social/SharePop.h"

#include <utility>

#include "data/Pro.h"
#include "data/Tables.h"
#include "frame/BitmapDataMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "runtime/display/TextField.h"
#include "screens/mc/SelectHakoMC.h"
#include "social/MyShare.h"

namespace quonta {
namespace {

constexpr const char* TAGLINE = "箱×ストーリー";
constexpr const char* GENRE = "謎解きゲーム「クオンタ」";
constexpr double SMALLEST_TEXT = 12;

// 7 becomes "07", 12 stays "12", and a number of three digits is not cut.
std::string twoDigits(int number) { return (number > 9 ? "" : "0") + std::to_string(number); }

/// The server's name is a setting, so the link can be longer than the card is wide.
void setFitted(rt::TextField& field, const std::string& text) {
  field.setText(text);
  // Takes one off the size and measures again until the text fits. It stops at 12 even if the text
  // is still too wide, so a field that starts at 20 shrinks at most eight times.
  for (auto format = field.format(); field.textWidth() > field.box().width && format.size > SMALLEST_TEXT;) {
    --format.size;
    field.setFormat(format);
  }
}

}  // namespace

SharePop::SharePop()
    : BasePop("SharePop"),
      hakoMC_(dialogMC.child<SelectHakoMC>("_hakoMC")),
      shareBitmap_(dialogMC.child("_shareMC").add<rt::Bitmap>()) {
  const auto latch = [this](std::string_view name, Button button) {
    main.buttonManager->addEventListenerDownUp(
        dialogMC.child(name), [this, button] { buttonFlg_ = button; }, PRESS_SCALE);
  };
  // Where there is no share sheet, `MyShare` does nothing, and so do these.
  for (const char* name : {"_twBtn", "_lineBtn", "_etcBtn"}) latch(name, Button::SHARE);
  latch("_closeBtn", Button::CLOSE);
}

void SharePop::popOpen(ShareScene scene) {
  openCommon();
  const bool fromTitle = scene == ShareScene::TITLE;
  // Just one of the two is visible. On a stage the bitmap is filled all the same, though hidden,
  // because it is the picture that gets sent.
  shareBitmap_.visible = fromTitle;
  hakoMC_.visible = !fromTitle;

  shareStr_ = (fromTitle ? presentGame() : presentStage(main.pro->getStageSelectNo())) + "\n" + GENRE + "\n";
  if (const std::string link = shareLinkLine(main); !link.empty()) shareStr_ += link + "\n";
  shareStr_ += "#" + main.appName;
  setFitted(dialogMC.field("_shareTxt"), shareStr_);
}

std::string SharePop::presentGame() {
  shareBitmap_.bitmapData = main.bitmapDataMaster->getShareBmp("BMP_SHARE");
  // Centres the picture on the clip's origin: one of 400 by 300 goes to (-200, -150).
  if (shareBitmap_.bitmapData) shareBitmap_.setPosition(shareBitmap_.bitmapData->rect().center() * -1);
  return TAGLINE;
}

std::string SharePop::presentStage(int stageNo) {
  hakoMC_.changeHako(stageNo);
  shareBitmap_.bitmapData =
      main.bitmapDataMaster->getHakoBmp("HAKO_" + main._tables->getStageTag(stageNo) + "_BMP");
  return "case " + twoDigits(stageNo) + "「" + main._tables->getStageName(stageNo) + "」";
}

bool SharePop::play_loop() {
  if (!stat) return false;
  // Taken before the `isPlaying` test, so that a press during an animation is not kept for later.
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (isPlaying()) return true;
  // Without a bitmap this passes null, and the text is shared alone.
  if (button == Button::SHARE) main.myShare->shareStrImage(shareStr_, shareBitmap_.bitmapData.get());
  if (button == Button::CLOSE) closeCommon();
  return true;
}

}  // namespace quonta
