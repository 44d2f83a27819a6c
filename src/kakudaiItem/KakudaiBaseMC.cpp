/*
 * Finds and builds an item's close-up from its stage tag and number. The file name made from the
 * two is the key in the library and, behind a prefix, the name of a registered class; without such
 * a class a plain still is made from the file.
 */
#include "kakudaiItem/KakudaiBaseMC.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

std::string fileOf(const std::string& stageTag, int itemNo) {
  return stageTag + "_KAKUDAI_" + std::to_string(itemNo) + "_MC";
}

}  // namespace

KakudaiBaseMC::KakudaiBaseMC(std::string_view libraryName) : Clip(libraryName), main(Main::getInstance()) {}

bool KakudaiBaseMC::exists(const std::string& stageTag, int itemNo) {
  return rt::runtime().library.has(fileOf(stageTag, itemNo));
}

std::shared_ptr<KakudaiBaseMC> KakudaiBaseMC::create(const std::string& stageTag, int itemNo) {
  if (!exists(stageTag, itemNo)) return nullptr;
  const std::string file = fileOf(stageTag, itemNo);
  if (auto view = rt::Library::create<KakudaiBaseMC>("kakudaiItem." + file)) return view;

  auto still = std::make_shared<KakudaiBaseMC>(file);
  Tutility::toEnabled(*still, false);
  return still;
}

void KakudaiBaseMC::drawAhead(const std::string& stageTag, int itemNo, rt::Container& parent) {
  if (!exists(stageTag, itemNo)) return;
  // A plain clip of the same file has the same art, and does nothing of its own.
  const auto standIn = std::make_shared<rt::Clip>(fileOf(stageTag, itemNo));
  // It hangs under the parent only while its art is drawn, and must not show there.
  standIn->visible = false;
  parent.addChild(standIn);
  standIn->drawArtAhead();
  standIn->removeFromParent();
}

void KakudaiBaseMC::turnOnTap(std::string sound) {
  mouseChildren = false;
  main.myClickManager->addEventListener(*this, [this, sound = std::move(sound)] {
    // Frames count from 1: of 3 frames, 1 leads to 2, 2 to 3, and 3 back to 1.
    gotoAndStop(currentFrame() % totalFrames() + 1);
    main.soundMaster->playSE(sound);
  });
}

}  // namespace quonta
