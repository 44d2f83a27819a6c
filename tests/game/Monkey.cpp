/*
 * Plays the app with random input and checks after each event that no stage has lost progress.
 * Every choice comes from the one generator behind below, so adding, removing or reordering a draw
 * changes the play that a seed stands for. An event picks a point, sends pointer input or an
 * interruption, and lets some frames run; findTheBook then leads back to the stage selection
 * through visible buttons alone. The best progress seen is kept outside the app, so it can also be
 * compared after a restart.
 */
#include "game/Monkey.h"

#include <algorithm>
#include <array>

#include "frame/MyClickManager.h"
#include "hako/HAKO_BASE.h"
#include "screens/SelectScene.h"
#include "screens/mc/ItemWakuMC.h"
#include "walkthrough/Hand.h"

namespace quonta::test {
namespace {

/// In order of preference.
constexpr std::array WAYS_OUT{"_stageSelectBtn", "close_btn", "_noBtn",  "_selectBtn",
                              "_closeBtn",       "_startBtn", "_menuBtn"};
constexpr int TRIES_TO_GET_OUT = 120;
/// Often enough to draw every kind of state, seldom enough for a million events.
constexpr int EVENTS_PER_DRAWING = 60;
// One second more than the 900 after which the app returns to the title.
constexpr int LONG_ABSENCE_SECONDS = 901;

void collectShown(const rt::Container& root, std::vector<const rt::Container*>& shown) {
  for (const auto& child : root.children()) {
    const rt::Container* container = child->asContainer();
    // A hidden container cuts off its whole subtree, since nothing inside it can be seen either.
    if (!container || !container->visible || !container->onFrame) continue;
    shown.push_back(container);
    collectShown(*container, shown);
  }
}

std::vector<const rt::Container*> shownIn(const rt::Container& root) {
  std::vector<const rt::Container*> shown;
  collectShown(root, shown);
  return shown;
}

/// Boxes find many of their parts by position, so all of them count.
bool isInBox(const rt::Container* object) {
  // Climbs through the parents until a box is found or the root's null parent ends the search.
  return object && (dynamic_cast<const HAKO_BASE*>(object) || isInBox(object->parent()));
}

}  // namespace

void Monkey::play(int events) {
  for (int event = 0; event < events; ++event) {
    act();
    // Often 0 frames, so that several events can meet in a single frame; one time in ten up to 23,
    // so that animations move on.
    app_.step(below(10) == 0 ? below(24) : below(3));
    if (below(EVENTS_PER_DRAWING) == 0) app_.headless().render();
    checkProgress();
  }
}

void Monkey::act() {
  // One roll decides the kind of event: 8 in 1000 interrupt, 712 tap, 140 swipe by up to 200 units
  // each way, and 140 drag from control to control.
  const int roll = below(1000);
  if (roll < 8) return interrupt();
  const rt::Point from = below(8) == 0 ? anywhere() : onAControl();
  if (roll < 720) return stroke(from, from, below(3));
  if (roll < 860) return stroke(from, from + rt::Point{below(400) - 200.0, below(400) - 200.0}, 1 + below(4));
  // An item is carried above the finger.
  stroke(from, onAControl() + rt::Point{0, below(2) * 100.0}, 2 + below(6));
}

void Monkey::stroke(rt::Point from, rt::Point to, int frames) {
  rt::Stage& stage = app_.runtime().stage;
  stage.pointerDown(from);
  for (int frame = 1; frame <= frames; ++frame) {
    app_.step();
    // The last movement lands exactly on the end point. With 0 frames there is neither step nor
    // movement, just a press and a release.
    stage.pointerMove(from + (to - from) * (1.0 * frame / frames));
  }
  const int roll = below(200);
  // One stroke in 200 is interrupted with the finger still down, so the release arrives after the
  // return. Another one in 200 leaves the stage and is never released.
  if (roll == 0) interrupt();
  roll == 1 ? stage.pointerLeave() : stage.pointerUp(to);
}

void Monkey::interrupt() {
  // Read first, because deactivating may itself set the flag.
  const bool wasSuspended = app_.main().chudanFlg;
  app_.runtime().deactivate();
  // A long absence ends the visit to the stage, so it is the rare one.
  app_.headless().clock.unixStart += below(25) == 0 ? LONG_ABSENCE_SECONDS * 1000 : 0;
  // The wait is in milliseconds. Coming between deactivate and activate, it counts as absence, as
  // does the clock's jump, which spares running 901 seconds.
  app_.wait(below(wasSuspended ? 100 : 20'000));
  app_.runtime().activate();
}

rt::Point Monkey::pointIn(const rt::Rect& area) {
  // The factor goes from 0 to 0.999, so the right and bottom edges are never hit.
  return {area.x + area.width * below(1000) / 1000, area.y + area.height * below(1000) / 1000};
}

rt::Point Monkey::anywhere() { return pointIn(app_.runtime().stage.viewArea()); }

rt::Point Monkey::onAControl() {
  rt::Stage& stage = app_.runtime().stage;
  auto controls = shownIn(stage);
  // Keeps what reacts to touch: clickable objects, parts of boxes, item frames and whatever lies
  // in the overlay.
  std::erase_if(controls, [&](const rt::Container* object) {
    return !app_.main().myClickManager->hitCheck(*object) && !isInBox(object) &&
           !dynamic_cast<const ItemWakuMC*>(object) && !stage.overlay.contains(*object);
  });
  for (int tries = 0; tries < 12 && !controls.empty(); ++tries) {
    const rt::Container& control = *controls[below(static_cast<int>(controls.size()))];
    const rt::Point point = pointIn(control.globalBounds().intersection(stage.viewArea()));
    // The control may be covered at this point, so the point counts only if the stage would
    // deliver the touch to the control or its content. Within boxes any part will do. After 12
    // failures any point is taken.
    const rt::Container& target = stage.targetAt(point);
    // Leaving is always possible; staying finds more.
    if (target.path().find("_stageSelectBtn") != std::string::npos && below(20) != 0) continue;
    if (control.contains(target) || (isInBox(&control) && isInBox(&target))) return point;
  }
  return anywhere();
}

bool Monkey::tapIfReachable(const std::string& name) {
  walkthrough::Hand hand(app_.headless());
  for (const rt::Container* object : shownIn(app_.runtime().stage)) {
    // Several objects can share a name; one without a reachable point is passed over for the next.
    const auto point = object->name == name ? hand.pointOn(*object) : std::nullopt;
    if (!point) continue;
    hand.tap(*point);
    return true;
  }
  return false;
}

bool Monkey::bookTakesInput() {
  const SceneController& scenes = *app_.main().sceneController;
  const auto* book = dynamic_cast<const SelectScene*>(scenes.getStartScene());
  if (!book || scenes.isLoading() || app_.main().chudanFlg) return false;
  // A finished scene change is not enough, as something may still cover the book. The touch has to
  // reach its first photo.
  const rt::Container& target = app_.runtime().stage.targetAt({180, 320});
  return book->book().contains(target) && target.name == "_photo1MC";
}

bool Monkey::findTheBook() {
  for (int tries = 0; tries < TRIES_TO_GET_OUT; ++tries) {
    if (bookTakesInput()) return true;
    // Stops at the first button that could be tapped, so each round makes at most one tap, by
    // order of preference. If there is none, the frames below still run and may bring one up.
    std::ranges::any_of(WAYS_OUT, [this](const char* name) { return tapIfReachable(name); });
    app_.step(24);
    checkProgress();
  }
  return false;
}

Monkey::Progress Monkey::progress() {
  const Pro& pro = *app_.main().pro;
  Progress now;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    // Three values per stage, always in the same order, so that equal positions can be compared
    // later.
    now.insert(now.end(), {static_cast<int>(pro.getStageStatFlg(stageNo)), pro.getHintKaihoFlg(stageNo),
                           pro.getAnserKaihoFlg(stageNo)});
  }
  return now;
}

void Monkey::checkProgress() {
  const Progress now = progress();
  // Compares value by value, so a gain in one place cannot hide a loss in another: {1, 1, 1} after
  // {2, 0, 1} throws. On the first call there is nothing to compare with.
  if (!best_.empty() && !std::ranges::equal(now, best_, std::greater_equal())) {
    throw std::runtime_error("progress went backwards");
  }
  best_ = now;
}

void Monkey::restartAndCompare() {
  // Long enough for the book to end a reveal, after which it saves.
  app_.step(96);
  // Records the final state before the restart; the check after it then shows whether all of that
  // was saved.
  checkProgress();
  app_.restart();
  if (!app_.waitForScene(SceneId::TITLE)) throw std::runtime_error("the title does not start again");
  checkProgress();
}

}  // namespace quonta::test
