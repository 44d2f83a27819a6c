// How the player finds things on the screen, and keeps pictures of them.

#include <cstdio>
#include <filesystem>
#include <vector>

#include "frame/SceneController.h"
#include "walkthrough/Player.h"

namespace quonta::walkthrough {
namespace {

constexpr int PATIENCE_FRAMES = 120;
constexpr std::array VIEWS{"_gimic1MC", "_gimic2MC", "_gimic3MC"};

// A parsed place. Without an offset the middle of the object is meant, not its origin.
struct Place {
  std::string_view name;
  std::optional<rt::Point> offset;
};

Place parsePlace(std::string_view place) {
  const std::size_t at = place.find('@');
  if (at == std::string_view::npos) return {place};
  rt::Point offset;
  char rest;
  // The trailing %c catches leftovers, so only a result of 2 is well formed: "@12,-5" gives 2,
  // "@12" gives 1 and "@12,-5px" gives 3.
  if (std::sscanf(std::string(place.substr(at)).c_str(), "@%lf,%lf%c", &offset.x, &offset.y, &rest) != 2) {
    throw Failure("write a point as NAME@x,y, not " + std::string(place));
  }
  return {place.substr(0, at), offset};
}

// Null if the parent is null, the path leads nowhere, or the child is hidden or no container, so
// calls can be passed on without checks between them.
rt::Container* shownChild(const rt::Container* parent, std::string_view path) {
  rt::DisplayObject* found = parent ? parent->find(path) : nullptr;
  return found && found->isShown() ? found->asContainer() : nullptr;
}

}  // namespace

GameScene& Player::scene() const {
  if (auto* game = dynamic_cast<GameScene*>(main_.sceneController->getStartScene())) return *game;
  throw Failure("no stage is being played");
}

HAKO_BASE* Player::box() const { return scene().child<HakoPop>("_hakoPop").getHako(); }

// The enlarged view belongs to the item in the pop-up: for item 2 it is "_kakudai2MC". Null while
// that is not shown.
rt::Container* Player::zoom() const {
  const auto& itemPop = scene().child<ItemPop>("_itemPop");
  return shownChild(&itemPop, "_dialogMC._kakudai" + std::to_string(itemPop.getItemNo()) + "MC");
}

ItemWakuMC* Player::slotOf(int itemNo) const {
  for (const char* name : {"_item1MC", "_item2MC"}) {
    if (auto& slot = scene().child<ItemWakuMC>(name); slot.getItemNo() == itemNo) return &slot;
  }
  return nullptr;
}

rt::DisplayObject& Player::named(std::string_view name) const {
  GameScene& game = scene();
  if (name == "box" && box()) return *box();
  if (name == "zoom" && zoom()) return *zoom();
  if (name == "picture") return game.child("_itemPop._dialogMC._itemHitAreaMC");
  // Five characters leave room for one digit: "item2" asks for slot 2 - 0 = 2. An item that is not
  // held falls through and is looked up as an ordinary path.
  if (name.size() == 5 && name.starts_with("item") && slotOf(name[4] - '0')) return *slotOf(name[4] - '0');

  // The order decides which object wins when a name occurs more than once: the innermost open
  // thing comes first and the whole scene last. Closed views and pop-ups are null here and are
  // skipped below.
  std::vector<const rt::Container*> scopes{zoom(), shownChild(&game, "_itemPop._dialogMC"), box()};
  for (const char* view : VIEWS) scopes.push_back(shownChild(box(), view));
  scopes.insert(scopes.end(),
                {&game.child("_hakoPop._dialogMC"), &game.child("_gameAreaMC._stageMC"), &game});
  for (const rt::Container* scope : scopes) {
    if (rt::DisplayObject* found = scope ? scope->find(name) : nullptr) return *found;
  }
  throw Failure("there is no " + std::string(name) + " here");
}

const rt::Container* Player::surfaceOf(const rt::DisplayObject& object) const {
  // This must come first, as `box()` and `zoom()` go through `scene()`, which throws on the title
  // and in the book.
  if (main_.sceneController->getStartClass() != SceneId::GAME) return nullptr;
  if (box() && box()->contains(object)) return box();
  return zoom() && zoom()->contains(object) ? zoom() : nullptr;
}

rt::Point Player::locate(std::string_view place) const {
  const auto [name, offset] = parsePlace(place);
  return offset ? named(name).localToGlobal(*offset) : named(name).globalBounds().center();
}

rt::Point Player::reach(const rt::DisplayObject& object) {
  std::optional<rt::Point> point;
  // The point is sought afresh after each frame, so an object that is still sliding in is pressed
  // where it is when it first becomes reachable.
  headless_.stepUntil([&] { return (point = hand.pointOn(object, surfaceOf(object))).has_value(); },
                      PATIENCE_FRAMES);
  if (!point) throw Failure(object.name + " " + hand.obstacle(object));
  return *point;
}

rt::Point Player::reach(std::string_view place) {
  const auto [name, offset] = parsePlace(place);
  const rt::DisplayObject& object = named(name);
  if (!offset) return reach(object);

  // Inside the box or the zoomed item, the surface may take the press and work out the object from
  // the position, so a press that lands anywhere in that surface counts.
  const rt::DisplayObject& receiver = surfaceOf(object) ? *surfaceOf(object) : object;
  if (!headless_.stepUntil([&] { return object.isShown() && hand.reaches(locate(place), receiver); },
                           PATIENCE_FRAMES)) {
    throw Failure(std::string(place) +
                  (object.isShown() ? " is covered, or nothing is there" : " is hidden"));
  }
  return locate(place);
}

void Player::shootInto(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Pictures of an earlier run would mix with the new numbers, which start again at 01. Files of
    // other kinds stay.
    if (entry.path().extension() == ".png") std::filesystem::remove(entry);
  }
  shotFolder_ = folder;
  seen_.clear();
  shotCount_ = 0;
}

void Player::shot(const std::string& label) {
  if (shotFolder_.empty()) return;
  ++shotCount_;
  const std::string number = (shotCount_ < 10 ? "0" : "") + std::to_string(shotCount_);
  headless_.screenshot(shotFolder_ + "/" + number + "-" + label + ".png");
}

void Player::shootFirstSight(const std::string& label) {
  // The label is noted before `shot` checks for a folder, so the watcher hears of it even when
  // nothing is saved.
  if (seeFirst(label)) shot(label);
}

bool Player::seeFirst(const std::string& label) {
  // An empty label means that there is nothing worth a picture, and it is never remembered.
  if (label.empty() || !seen_.insert(label).second) return false;
  if (sightWatcher_) sightWatcher_(label);
  return true;
}

// Names what is uppermost, so the item pop-up is asked before the box, and a solved box before its
// views. Item 2 enlarged at frame 3 gives "item2-zoom3", and the first of VIEWS gives "view1".
// Outside the puzzle step, or with the hint drawer open, the label is empty.
std::string Player::sightLabel() const {
  const GameScene& game = scene();
  if (game.getStageStat() != StageStep::STEP_NAZOTOKI || game.child<LogHintPop>("_logHintPop").getStat()) {
    return {};
  }
  if (const auto& itemPop = game.child<ItemPop>("_itemPop"); itemPop.getStat()) {
    const std::string item = "item" + std::to_string(itemPop.getItemNo());
    const auto* page = dynamic_cast<const rt::Clip*>(zoom());
    return page ? item + "-zoom" + std::to_string(page->currentFrame()) : item;
  }
  if (!game.child<HakoPop>("_hakoPop").getStat()) return "puzzle";
  if (box()->isSolved()) return "box-open";
  for (std::size_t i = 0; i < VIEWS.size(); ++i) {
    if (shownChild(box(), VIEWS[i])) return "view" + std::to_string(i + 1);
  }
  return "box";
}

}  // namespace quonta::walkthrough
