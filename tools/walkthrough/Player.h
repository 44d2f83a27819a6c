#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "frame/Main.h"
#include "hako/HAKO_BASE.h"
#include "screens/GameScene.h"
#include "walkthrough/Hand.h"

namespace quonta::walkthrough {

/// Plays a running game as a patient person would. It looks at the game freely but touches it only through
/// its `Hand`; it waits for things to come to rest after each action, and throws `Failure` where a person
/// would be stuck.
///
/// A *name* is a child's path, looked up in the open item pop-up, the box and its shown view, the box pop-up,
/// the stage view and the stage screen; or "box", "picture", "zoom" or "itemN", the slot of item N. A *place*
/// is a name, or "name@x,y" for a point in that object's own coordinates.
class Player {
 public:
  Player(rt::Headless& headless, Main& main) : hand(headless), headless_(headless), main_(main) {}

  // The routine of every stage (PlayerRoutine.cpp).
  /// From the title or the book to the first line of the opening talk.
  void enterStage(int stageNo);
  /// Reads the running talk to its end.
  void talk();
  /// Opens the drawer on the hint, then on the answer, and closes it.
  void readHints();
  /// From the solved puzzle to the result sheet, through the epilogue where it is free.
  void finishStage();
  /// From the result sheet back to the book.
  void leaveResult();

  // Moves (Player.cpp).
  void tap(std::string_view place);
  /// Talks to customer 1 or 2, to the end of the talk.
  void ask(int customer);
  /// Closes what is uppermost: the item pop-up, the box's view or the box pop-up.
  void close();
  /// Drags an item to a place, which may be hidden; true if it was taken.
  bool drag(int itemNo, std::string_view place);
  /// Presses the answer button; true if the box opens, false if it shakes.
  bool answer();

  void wait(int frames) { headless_.step(frames); }
  /// Waits until no pop-up or fade runs, the box is not busy and nothing has moved for a quarter of a second.
  void settle();
  void waitFor(const std::string& what, const std::function<bool()>& condition);

  // Looking (PlayerEyes.cpp).
  GameScene& scene() const;
  /// Null on the last stage.
  HAKO_BASE* box() const;
  rt::DisplayObject& named(std::string_view name) const;
  /// Where a press reaches the place. Waits a few seconds for that to become possible.
  rt::Point reach(std::string_view place);
  /// Where the place lies, reachable or not.
  rt::Point locate(std::string_view place) const;
  /// The slot with that item; null if it is not held.
  ItemWakuMC* slotOf(int itemNo) const;

  /// From now on the first sight of each step, view and item is saved there, as numbered PNG files.
  void shootInto(const std::string& folder);
  /// Does nothing without a folder.
  void shot(const std::string& label);
  /// From now on every line of every talk is saved too, not only a block's first.
  void shootEveryLine() { everyLine_ = true; }
  /// Called with the label of each first sight, as it would be saved, whether or not shots are taken.
  void onFirstSight(std::function<void(const std::string&)> watcher) { sightWatcher_ = std::move(watcher); }

  Hand hand;

 private:
  rt::Point reach(const rt::DisplayObject& object);
  void tapObject(const rt::DisplayObject& object);
  void waitForScene(SceneId id);
  void chooseInBook(int stageNo);
  void readPicture(const std::string& tab, const std::string& label);
  bool isAnimating() const;
  /// The box or the zoomed item that the object is part of, if any.
  const rt::Container* surfaceOf(const rt::DisplayObject& object) const;
  rt::Container* zoom() const;
  std::string sightLabel() const;
  void shootFirstSight(const std::string& label);
  /// True the first time the label is seen, when the watcher hears of it.
  bool seeFirst(const std::string& label);

  rt::Headless& headless_;
  Main& main_;
  std::string shotFolder_;
  std::set<std::string> seen_;
  int shotCount_ = 0;
  bool everyLine_ = false;
  std::function<void(const std::string&)> sightWatcher_;
};

}  // namespace quonta::walkthrough
