#pragma once

#include "frame/PointerHandler.h"

namespace quonta {

/// What `MyClickManager` knows of one object: its handlers, its keys and whether it is pressed.
class MyClick {
 public:
  explicit MyClick(rt::Container& object);
  MyClick(const MyClick&) = delete;
  MyClick& operator=(const MyClick&) = delete;

  /// Each fills a handler's place and listens to the events it needs; nothing if the place is taken.
  void setDownUp(PointerHandler down, PointerHandler up);
  void setPlainUp(PointerHandler up);
  void setMove(PointerHandler move);
  void setOut(PointerHandler out);
  void setOver(PointerHandler over);
  /// Drops the handlers and stops listening; the public fields stay.
  void clear();

  bool isPressed() const { return pressed_; }
  /// Ends a press without calling a handler; false if there was none.
  bool endPress();
  void stopDragTick() { wiring_.dragTick.cancel(); }
  void meidoChange(double lightness) const;

  const rt::Weak<rt::Container> obj;
  int key = 0;
  int key_sub = 0;
  bool clickFlg = true;
  /// The brightness while pressed, and otherwise.
  double meido = 0;
  double defMeido = 0;
  /// The object is a clip that shows frame 2 while pressed.
  bool downFrameNextFlg = false;

 private:
  struct Wiring {
    PointerHandler down, up, move, out, over;
    rt::Subscription press, trackedRelease, plainRelease, rollOut, rollOver, dragTick;
  };
  using Listener = void (MyClick::*)(const rt::PointerEvent&);

  void listen(rt::Subscription& subscription, rt::Signal<const rt::PointerEvent&>& signal, Listener listener);
  void trackPresses();
  void _mouse_down(const rt::PointerEvent& event);
  void _mouse_up(const rt::PointerEvent& event);
  void _mouse_up2(const rt::PointerEvent& event);
  void _roll_out(const rt::PointerEvent& event);
  void _roll_over(const rt::PointerEvent& event) { callDeferred(wiring_.over, event); }
  void move_loop();
  void showPressed(bool pressed) const;
  void callDeferred(const PointerHandler& handler, const rt::PointerEvent& event) const;

  Wiring wiring_;
  bool pressed_ = false;
  bool keepsColour_;
  rt::PointerEvent pressEvent_;
};

}  // namespace quonta
