#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frame/PointerHandler.h"
#include "runtime/display/Clip.h"

namespace quonta {

class MyClick;

/// The registry of pointer handlers, one record per object. A handler runs a millisecond after its event,
/// never inside it, unless its object is gone by then; only a drag handler is called directly, once a frame.
/// A registration whose place is taken is ignored. Records do not keep their objects alive.
class MyClickManager {
 public:
  explicit MyClickManager(double commonDownMeido = 0);
  ~MyClickManager();

  /// A press and then a release on the object, without leaving it in between. This and the next two are
  /// ignored if the object has a press or a release handler.
  void addEventListener(rt::Container& obj, PointerHandler click);
  void addEventListenerDown(rt::Container& obj, PointerHandler down);
  void addEventListenerDownUp(rt::Container& obj, PointerHandler down, PointerHandler up);
  /// Every release over the object, wherever the press began. Beside a press handler, a press and release
  /// on the object calls it twice.
  void addEventListenerUP(rt::Container& obj, PointerHandler up);
  /// Every frame while the object is held, unless the pointer is on the whole-unit point of the press.
  void addEventListenerMove(rt::Container& obj, PointerHandler move);
  /// The pointer left the object while pressing it. Needs a press or a release handler beside it.
  void addEventListenerOut(rt::Container& obj, PointerHandler out);
  void addEventListenerOver(rt::Container& obj, PointerHandler over);

  /// Keys tell apart the objects that share a handler. They are read from the event's target, the innermost
  /// object under the pointer, and are 0 if that has none.
  void setKey(rt::Container& obj, int key);
  void setKeySUB(rt::Container& obj, int key);
  int getKey(const rt::PointerEvent& event) const;
  int getKeySUB(const rt::PointerEvent& event) const;

  /// The brightness while pressed, as for `MyUtil::meidoChange`. Call it after registering.
  void setDownMeido(rt::Container& obj, double meido);

  void removeEventListener(rt::Container& obj);
  /// Drops every record below the container. Its own loses its handlers but keeps its keys.
  void removeEventListenerAll(rt::Container& container);
  /// Stops calling drag handlers until their next press.
  void moveTimerStopAll();

  // Not called by this game: see extras/MyClickExtras.cpp.

  /// A click on a clip that shows frame 2 while pressed, and frame 1 otherwise.
  void addEventListener2(rt::Clip& obj, PointerHandler click);
  /// The brightness while not pressed.
  void setDefaultMeido(rt::Container& obj, double meido);
  /// While false, the object ignores presses and releases.
  void setClickFlg(rt::Container& obj, bool flag);
  std::optional<bool> getClickFlg(const rt::Container& obj) const;
  /// Ends a press without calling a handler; false if there was none.
  bool downCancel(rt::Container& obj);
  /// Pressed, with the pointer on its shape.
  bool is_down(const rt::Container& obj) const;
  /// The first object that counts as pressed although the pointer is not on its shape.
  rt::Container* searchUpErrorMC() const;
  bool hitCheck(const rt::Container& obj) const { return find(&obj) != nullptr; }

 private:
  MyClick* find(const rt::Container* obj) const;
  MyClick& recordOf(rt::Container& obj);

  double commonDownMeido_;
  std::vector<std::unique_ptr<MyClick>> myClickArr_;
};

}  // namespace quonta
