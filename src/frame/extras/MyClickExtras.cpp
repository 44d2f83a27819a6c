// The operations of the pointer registry that this game has no use for.

#include "frame/MyClick.h"
#include "frame/MyClickManager.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

bool underPointer(const rt::Container& obj) { return obj.hitTestPoint(rt::runtime().stage.pointer(), true); }

}  // namespace

// The registration comes first, and the flag is then set on the record of the same object.
void MyClickManager::addEventListener2(rt::Clip& obj, PointerHandler click) {
  addEventListener(obj, std::move(click));
  recordOf(obj).downFrameNextFlg = true;
  obj.gotoAndStop(1);
}

// Sets both the default and the present value; an object without a record is left alone.
void MyClickManager::setDefaultMeido(rt::Container& obj, double meido) {
  if (MyClick* record = find(&obj)) {
    record->defMeido = meido;
    record->meidoChange(meido);
  }
}

void MyClickManager::setClickFlg(rt::Container& obj, bool flag) {
  if (MyClick* record = find(&obj)) record->clickFlg = flag;
}

// An empty result means that the object has no record, which a plain false could not tell apart
// from a cleared flag.
std::optional<bool> MyClickManager::getClickFlg(const rt::Container& obj) const {
  const MyClick* record = find(&obj);
  return record ? std::optional(record->clickFlg) : std::nullopt;
}

bool MyClickManager::downCancel(rt::Container& obj) {
  MyClick* record = find(&obj);
  return record && record->endPress();
}

// The hit test runs only for a pressed record.
bool MyClickManager::is_down(const rt::Container& obj) const {
  const MyClick* record = find(&obj);
  return record && record->isPressed() && underPointer(obj);
}

// Finds the first record, in list order, that is still pressed while the pointer is off its
// object. Records without an object are passed over before the hit test needs one.
rt::Container* MyClickManager::searchUpErrorMC() const {
  for (const auto& record : myClickArr_) {
    if (record->obj && record->isPressed() && !underPointer(*record->obj)) return record->obj.get();
  }
  return nullptr;
}

}  // namespace quonta
