/*
 * Turns the raw pointer signals of one object into presses, clicks, drags and roll-outs. The
 * setters fill the handlers' places and connect the signals; `_mouse_down` opens a press, and
 * `endPress` closes it on a release or a roll-out, restoring the look and stopping the drag tick.
 * Handlers are posted to the loop, except the drag handler, which runs inside the frame tick.
 */
#include "frame/MyClick.h"

#include <cmath>

#include "frame/IFScene.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double DEFERRAL_MILLISECONDS = 1;

}  // namespace

// The root and the scenes keep their brightness, as a press on them would otherwise tint the whole
// screen.
MyClick::MyClick(rt::Container& object)
    : obj(object), keepsColour_(dynamic_cast<Main*>(&object) || dynamic_cast<IFScene*>(&object)) {}

void MyClick::setDownUp(PointerHandler down, PointerHandler up) {
  // One taken place refuses both handlers: after a press handler alone, a later pair is dropped
  // whole.
  if (wiring_.down || wiring_.up) return;
  wiring_.down = std::move(down);
  wiring_.up = std::move(up);
  trackPresses();
}

void MyClick::setPlainUp(PointerHandler up) {
  if (wiring_.up) return;
  wiring_.up = std::move(up);
  listen(wiring_.plainRelease, obj->onRelease, &MyClick::_mouse_up2);
  listen(wiring_.rollOut, obj->onRollOut, &MyClick::_roll_out);
}

void MyClick::setMove(PointerHandler move) {
  if (wiring_.move) return;
  wiring_.move = std::move(move);
  // `clear` does not undo this, so the object keeps its colour under later handlers too.
  keepsColour_ = true;
  trackPresses();
}

void MyClick::setOut(PointerHandler out) {
  if (wiring_.out) return;
  wiring_.out = std::move(out);
  listen(wiring_.rollOut, obj->onRollOut, &MyClick::_roll_out);
}

void MyClick::setOver(PointerHandler over) {
  if (wiring_.over) return;
  wiring_.over = std::move(over);
  listen(wiring_.rollOver, obj->onRollOver, &MyClick::_roll_over);
}

void MyClick::clear() {
  wiring_ = {};
  pressed_ = false;
}

void MyClick::listen(rt::Subscription& subscription, rt::Signal<const rt::PointerEvent&>& signal,
                     Listener listener) {
  // Several setters share the roll-out and press signals; a second connection would run the
  // listener twice for one event.
  if (!subscription.active()) subscription = signal.connect(std::bind_front(listener, this));
}

void MyClick::trackPresses() {
  listen(wiring_.press, obj->onPress, &MyClick::_mouse_down);
  listen(wiring_.trackedRelease, obj->onRelease, &MyClick::_mouse_up);
  listen(wiring_.rollOut, obj->onRollOut, &MyClick::_roll_out);
}

void MyClick::_mouse_down(const rt::PointerEvent& event) {
  if (!clickFlg) return;
  if (wiring_.move) {
    pressEvent_ = event;
    wiring_.dragTick = rt::runtime().loop.enterFrame.connect([this] { move_loop(); });
  }
  pressed_ = true;
  showPressed(true);
  callDeferred(wiring_.down, event);
}

void MyClick::_mouse_up(const rt::PointerEvent& event) {
  // `endPress` comes first, so that the press ends and the look is restored even while `clickFlg`
  // is false.
  if (endPress() && clickFlg) callDeferred(wiring_.up, event);
}

void MyClick::_mouse_up2(const rt::PointerEvent& event) {
  stopDragTick();
  if (clickFlg) callDeferred(wiring_.up, event);
}

void MyClick::_roll_out(const rt::PointerEvent& event) {
  if (endPress() && (wiring_.down || wiring_.up)) callDeferred(wiring_.out, event);
}

bool MyClick::endPress() {
  stopDragTick();
  if (!pressed_) return false;
  pressed_ = false;
  showPressed(false);
  return true;
}

void MyClick::move_loop() {
  if (!obj) return stopDragTick();
  const rt::Point pointer = rt::runtime().stage.pointer();
  // A press at (100.7, 50.2) is compared as (100, 50). A pointer that returns to exactly that
  // point in mid-drag is passed over too.
  if (pointer == rt::Point{std::trunc(pressEvent_.stage.x), std::trunc(pressEvent_.stage.y)}) return;

  const rt::Weak<rt::Container> target = pressEvent_.target ? pressEvent_.target : obj;
  // A copy, because the handler may remove this record.
  const PointerHandler move = wiring_.move;
  move({target, pointer, target->globalToLocal(pointer)});
}

void MyClick::showPressed(bool pressed) const {
  meidoChange(pressed ? meido : defMeido);
  // The reference cast throws `std::bad_cast` on anything but a clip, so the flag belongs on clips
  // only.
  if (downFrameNextFlg) dynamic_cast<rt::Clip&>(*obj).gotoAndStop(pressed ? 2 : 1);
}

void MyClick::meidoChange(double lightness) const {
  if (!keepsColour_ && obj->alpha != 0) MyUtil::meidoChange(*obj, lightness);
}

void MyClick::callDeferred(const PointerHandler& handler, const rt::PointerEvent& event) const {
  if (!handler) return;
  // The handler and the event are captured by value, because the record may be removed before the
  // call runs.
  rt::runtime().loop.post(
      *obj, [handler, event] { handler(event); }, DEFERRAL_MILLISECONDS);
}

}  // namespace quonta
