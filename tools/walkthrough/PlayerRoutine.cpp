// What the player does in every stage alike.

#include "data/Pro.h"
#include "frame/SceneController.h"
#include "screens/SelectScene.h"
#include "walkthrough/Player.h"

namespace quonta::walkthrough {
namespace {

/// The header stands fully lit by then.
constexpr int HEADER_FRAMES = 48;
constexpr int PAGE_TURN_FRAMES = 24;
/// Enough to cross the book and to sit through its reveals.
constexpr int BOOK_TRIES = 60;
/// The height of a hint or an answer that needs no scrolling.
constexpr double PICTURE_HEIGHT = 540;

/// The first shown object of that name, at any depth.
const rt::DisplayObject* findShown(const rt::Container& root, const std::string& name) {
  for (const auto& child : root.children()) {
    // A hidden child is passed over with all that is in it. The search goes deep first, so
    // something inside an earlier child is found before a later sibling.
    if (!child->isShown()) continue;
    if (child->name == name) return child.get();
    const rt::Container* container = child->asContainer();
    if (const rt::DisplayObject* found = container ? findShown(*container, name) : nullptr) return found;
  }
  return nullptr;
}

const rt::DisplayObject& shown(const rt::Container& root, const std::string& name) {
  if (const rt::DisplayObject* found = findShown(root, name)) return *found;
  throw Failure(name + " is hidden");
}

// Stages and pages both count from 1, so stage ONE_PAGE_MAX is still on page 1 and the next one
// opens page 2.
int pageOf(int stageNo) { return (stageNo - 1) / Pro::ONE_PAGE_MAX + 1; }

}  // namespace

void Player::waitForScene(SceneId id) {
  const SceneController& scenes = *main_.sceneController;
  waitFor(std::string(className(id)), [&] { return scenes.getStartClass() == id && !scenes.isLoading(); });
}

void Player::enterStage(int stageNo) {
  const SceneController& scenes = *main_.sceneController;
  const auto sceneIsUp = [&] { return scenes.getStartScene() && !scenes.isLoading(); };
  waitFor("a scene", sceneIsUp);
  if (scenes.getStartClass() == SceneId::TITLE) {
    tapObject(shown(*scenes.getStartScene(), "_startBtn"));
    // The scene may be missing or loading during the change, so `sceneIsUp` is asked along with
    // the class.
    waitFor("the title to be left", [&] { return sceneIsUp() && scenes.getStartClass() != SceneId::TITLE; });
  }
  if (scenes.getStartClass() == SceneId::SELECT) chooseInBook(stageNo);

  waitFor("the stage to start", sceneIsUp);
  // These two checks come before `scene()` is used below. `chooseInBook` returns as soon as the
  // book is gone, without knowing what took its place.
  if (scenes.getStartClass() != SceneId::GAME) throw Failure("the stage has no view, and is left at once");
  if (main_.pro->getStageSelectNo() != stageNo) throw Failure("another stage was entered");
  wait(HEADER_FRAMES);
  shootFirstSight("header");
  waitFor("the opening talk", [this] { return scene().getStageStat() == StageStep::STEP_SCENARIO_1; });
}

void Player::chooseInBook(int stageNo) {
  // The photos are numbered anew on each page, from 1 to ONE_PAGE_MAX.
  const std::string photo = "_photo" + std::to_string((stageNo - 1) % Pro::ONE_PAGE_MAX + 1) + "MC";
  // The book ignores taps while it reveals a stage, so each is simply tried again.
  for (int tries = 0; tries < BOOK_TRIES; ++tries) {
    // The scene is fetched again on each try, because the tap before may have replaced the book
    // during the wait.
    const auto* book = dynamic_cast<const SelectScene*>(main_.sceneController->getStartScene());
    if (!book) return;
    const int pagesToGo = pageOf(stageNo) - book->book().getPageNo();
    if (pagesToGo == 0) shootFirstSight("book");
    // While a page shows a stage being revealed or cleared, its arrows hide; a person waits for them.
    const std::string target = pagesToGo == 0 ? photo : pagesToGo > 0 ? "_rightBtn" : "_leftBtn";
    if (const rt::DisplayObject* found = findShown(*book, target)) tapObject(*found);
    // `book` may be gone after the tap. Here only its address is compared, and nothing is read
    // through it.
    if (main_.sceneController->getStartScene() != book) return;
    wait(PAGE_TURN_FRAMES);
  }
  throw Failure("the book does not let the stage be chosen");
}

void Player::talk() {
  const GameScene& game = scene();
  const std::string block = game.getScenarioTag();
  if (block.empty()) throw Failure("nobody is talking");

  const rt::Clip& window = game.child("_kaiwaWindowMC");
  int line = 0;
  // The talk lasts as long as the tag stays the same. `afterPause` is worked out after each tap:
  // if the window has vanished while the block goes on, the next line is a new sight and gets the
  // label "-later".
  for (bool afterPause = false; game.getScenarioTag() == block; afterPause = !window.visible) {
    waitFor("the next line of " + block, [&] { return window.visible && window.child("_nextMC").visible; });
    ++line;
    const std::string sight = afterPause ? block + "-later" : block;
    if (everyLine_) {
      // The result is dropped because the line is saved in either case; the call is made for the
      // watcher and for `seen_`.
      seeFirst(sight);
      shot(block + "-line" + (line < 10 ? "0" : "") + std::to_string(line));
    } else {
      shootFirstSight(sight);
    }
    tapObject(window.child("_hitAreaMC"));
  }
  // Only the talks that lead into the puzzle are followed by a rest. After the others the stage
  // moves on, and the caller waits for what it needs.
  if (game.getStageStat() == StageStep::STEP_NAZOTOKI) settle();
}

void Player::readHints() {
  readPicture("_hintBtn", "hint");
  readPicture("_anserBtn", "answer");
  tap("_logHintPop._dialogMC._closeBtn");
}

void Player::readPicture(const std::string& tab, const std::string& label) {
  const std::string reward = "_logHintPop._dialogMC._containerMC._adBtn";
  tap("_logHintPop._dialogMC." + tab);
  // On Windows the reward button is pressed to bring up the picture. If the button still shows
  // after that, the picture stays locked, and the method returns without a shot.
  if (named(reward).isShown() && headless_.runtime.device.isWindows()) tap(reward);
  if (named(reward).isShown()) return;
  shot(label);

  const std::string picture = (label == "hint" ? "HINT_" : "ANS_") + scene().getStageTag() + "_BMP";
  rt::Library& library = headless_.runtime.library;
  if (!library.has(picture)) throw Failure("there is no picture " + picture);
  const rt::Point foot = named("_logHintPop._dialogMC._containerMC._hintMaskMC").globalBounds().center() +
                         rt::Point{0, PICTURE_HEIGHT * 0.4};
  // `left` is the height still below the visible part. A picture 1200 high starts with 660 left,
  // and each stroke takes off 432: 660, 228, then -204, so two strokes are made. A stroke starts
  // 216 below the middle of the mask and ends 216 above it.
  for (double left = library.viewBox(picture).height - PICTURE_HEIGHT; left > 0;
       left -= PICTURE_HEIGHT * 0.8) {
    hand.trace(std::array{foot, foot - rt::Point{0, PICTURE_HEIGHT * 0.8}});
    settle();
    shot(label + "-scrolled");
  }
}

void Player::finishStage() {
  const GameScene& game = scene();
  // The last stage has no box and goes straight to its ending talk.
  if (box()) {
    waitFor("the box to be solved", [this] { return box()->isSolved(); });
    settle();
    tapObject(game.child("_hakoPop._dialogMC._completeBtn"));
  }
  waitFor("the ending talk", [&] { return game.getStageStat() == StageStep::STEP_SCENARIO_2; });
  talk();

  const auto& offer = game.child<DogaPop>("_dogaPop");
  const auto& result = game.child<ResultPop>("_resultPop");
  // The stage ends either with the result sheet or with the offer, which counts only once it no
  // longer plays.
  waitFor("the end of the stage",
          [&] { return result.getStat() || (offer.getStat() && !offer.isPlaying()); });
  if (!result.getStat()) {
    shootFirstSight("offer");
    const bool free = headless_.runtime.device.isWindows();
    // Accepting the offer starts one more talk, which has to be read before the result sheet can
    // come. Closing it starts none.
    tapObject(offer.child(free ? "_dialogMC._adBtn" : "_dialogMC._closeBtn"));
    if (free) talk();
  }
  waitFor("the result sheet", [&] { return result.child("_dialogMC._selectBtn").isShown(); });
  settle();
  shootFirstSight("result");
  // Checked while the stage is still the selected one, so that a sheet without a saved clear does
  // not pass.
  if (main_.pro->getStageStatFlg(main_.pro->getStageSelectNo()) != StageStat::STEP_CLEAR) {
    throw Failure("the clear was not recorded");
  }
}

void Player::leaveResult() {
  tapObject(scene().child("_resultPop._dialogMC._selectBtn"));
  waitForScene(SceneId::SELECT);
}

}  // namespace quonta::walkthrough
