/*
 * Carries out a person's moves on the running game and waits for it to come to rest. A place is
 * turned into a screen point by `reach` or `locate`, the stroke goes through `hand`, and `settle`
 * then steps the game until the picture stops changing and notes the first sight of what is shown.
 * `tapObject` leaves out that wait, so its callers wait for a condition of their own. `settle`
 * looks at `scene()`, which throws unless a stage is being played.
 */
#include "walkthrough/Player.h"

#include <array>
#include <vector>

#include "stage/Catalogue.h"

namespace quonta::walkthrough {
namespace {

/// Longer than a key's flash and than the time for which a button refuses a second press.
constexpr int QUIET_FRAMES = 6;
/// What still moves after so many frames is taken to move for ever.
constexpr int RESTLESS_FRAMES = 240;

/// Notes all that code can change about the look of the object; timelines that play are left out.
void describe(const rt::DisplayObject& object, std::vector<double>& into) {
  into.push_back(object.visible);
  if (!object.visible) return;
  into.insert(into.end(), {object.x, object.y, object.rotation, object.scaleX, object.scaleY, object.alpha});
  if (const auto* clip = dynamic_cast<const rt::Clip*>(&object)) {
    // A playing clip counts as 0 whatever its frame, so an endless loop does not pass for
    // movement. A stopped clip gives its frame, so a jump made by code does.
    into.push_back(clip->isPlaying() ? 0 : clip->currentFrame());
  }
  if (const rt::Container* container = object.asContainer()) {
    for (const auto& child : container->children()) describe(*child, into);
  }
}

}  // namespace

void Player::waitFor(const std::string& what, const std::function<bool()>& condition) {
  if (!headless_.stepUntil(condition)) throw Failure("waited in vain for " + what);
}

bool Player::isAnimating() const {
  const GameScene& game = scene();
  if (game.isFading() || game.child<ItemPop>("_itemPop").isWaitingForArt()) return true;
  if (game.getStageStat() != StageStep::STEP_NAZOTOKI) return false;
  const auto& hakoPop = game.child<HakoPop>("_hakoPop");
  return hakoPop.getAnimStat() != BasePop::STEP_END || (hakoPop.getStat() && box()->isBusy()) ||
         game.child<ItemPop>("_itemPop").getAnimStat() != BasePop::STEP_END;
}

void Player::settle() {
  std::vector<double> before;
  // `before` starts empty, so the first frame never counts as quiet and at least seven frames are
  // stepped.
  for (int frame = 0, quiet = 0; quiet < QUIET_FRAMES && frame < RESTLESS_FRAMES; ++frame) {
    headless_.step();
    std::vector<double> now;
    describe(scene(), now);
    quiet = now == before && !isAnimating() ? quiet + 1 : 0;
    before = std::move(now);
    // Waiting here keeps a long animation from using up RESTLESS_FRAMES. `before` was taken
    // earlier, so whatever has changed meanwhile restarts the count.
    waitFor("the screen to come to rest", [this] { return !isAnimating(); });
  }
  shootFirstSight(sightLabel());
}

void Player::tap(std::string_view place) {
  hand.tap(reach(place));
  settle();
}

void Player::tapObject(const rt::DisplayObject& object) { hand.tap(reach(object)); }

void Player::ask(int customer) {
  tap(stage::hitAreaName(customer));
  talk();
}

void Player::close() {
  if (scene().child<ItemPop>("_itemPop").getStat()) return tap("_itemPop._dialogMC._closeBtn");
  constexpr std::string_view BACK = "_hakoPop._dialogMC._closeBtn";
  tap(named(BACK).isShown() ? BACK : "_hakoPop._dialogMC._chudanBtn");
}

bool Player::drag(int itemNo, std::string_view place) {
  const ItemWakuMC* slot = slotOf(itemNo);
  if (!slot) throw Failure("item " + std::to_string(itemNo) + " is not held");
  const rt::Point from = reach(*slot);
  hand.trace(std::array{from, locate(place) + rt::Point{0, SwipeItemMC::LIFT}});
  const bool taken = slot->getItemNo() != itemNo;
  settle();
  return taken;
}

bool Player::answer() {
  hand.tap(reach("_hakoPop._dialogMC._ansOkBtn"));
  // Either outcome ends the wait; a shake passes, so only `isSolved` is read after settling.
  waitFor("the box to open or to shake", [this] { return box()->isSolved() || box()->getYureFlg(); });
  settle();
  return box()->isSolved();
}

}  // namespace quonta::walkthrough
