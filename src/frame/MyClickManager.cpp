/*
 * Keeps one `MyClick` per display object and passes each registration on to it. Registering and
 * setting keys go through `recordOf`, which creates a missing record; lookups go through `find`,
 * which does not. Records hold their objects weakly, so those whose objects have died are swept
 * out when a new record is added or a container is cleared.
 */
#include "frame/MyClickManager.h"

#include <algorithm>

#include "frame/MyClick.h"

namespace quonta {

MyClickManager::MyClickManager(double commonDownMeido) : commonDownMeido_(commonDownMeido) {}

MyClickManager::~MyClickManager() = default;

MyClick* MyClickManager::find(const rt::Container* obj) const {
  // A record whose object has died also yields null, so a search for null would otherwise find
  // that one.
  if (!obj) return nullptr;
  const auto found =
      std::ranges::find(myClickArr_, obj, [](const auto& record) { return record->obj.get(); });
  return found == myClickArr_.end() ? nullptr : found->get();
}

MyClick& MyClickManager::recordOf(rt::Container& obj) {
  if (MyClick* record = find(&obj)) return *record;
  std::erase_if(myClickArr_, [](const auto& record) { return !record->obj; });
  // Each record is allocated on its own, because its listeners are bound to its address and must
  // survive the vector's growth.
  return *myClickArr_.emplace_back(std::make_unique<MyClick>(obj));
}

void MyClickManager::addEventListener(rt::Container& obj, PointerHandler click) {
  addEventListenerDownUp(obj, {}, std::move(click));
}

void MyClickManager::addEventListenerDown(rt::Container& obj, PointerHandler down) {
  addEventListenerDownUp(obj, std::move(down), {});
}

void MyClickManager::addEventListenerDownUp(rt::Container& obj, PointerHandler down, PointerHandler up) {
  MyClick& record = recordOf(obj);
  // Set even if the registration is then refused, so registering again undoes an earlier
  // `setDownMeido`.
  record.meido = commonDownMeido_;
  record.setDownUp(std::move(down), std::move(up));
}

void MyClickManager::addEventListenerUP(rt::Container& obj, PointerHandler up) {
  recordOf(obj).setPlainUp(std::move(up));
}

void MyClickManager::addEventListenerMove(rt::Container& obj, PointerHandler move) {
  recordOf(obj).setMove(std::move(move));
}

void MyClickManager::addEventListenerOut(rt::Container& obj, PointerHandler out) {
  recordOf(obj).setOut(std::move(out));
}

void MyClickManager::addEventListenerOver(rt::Container& obj, PointerHandler over) {
  recordOf(obj).setOver(std::move(over));
}

void MyClickManager::setKey(rt::Container& obj, int key) { recordOf(obj).key = key; }

void MyClickManager::setKeySUB(rt::Container& obj, int key) { recordOf(obj).key_sub = key; }

int MyClickManager::getKey(const rt::PointerEvent& event) const {
  const MyClick* record = find(event.target.get());
  return record ? record->key : 0;
}

int MyClickManager::getKeySUB(const rt::PointerEvent& event) const {
  const MyClick* record = find(event.target.get());
  return record ? record->key_sub : 0;
}

void MyClickManager::setDownMeido(rt::Container& obj, double meido) {
  // Without a record the call is dropped; none is created for a brightness alone.
  if (MyClick* record = find(&obj)) record->meido = meido;
}

void MyClickManager::removeEventListener(rt::Container& obj) {
  std::erase_if(myClickArr_, [&](const auto& record) { return record->obj.get() == &obj; });
}

void MyClickManager::removeEventListenerAll(rt::Container& container) {
  if (MyClick* own = find(&container)) own->clear();
  std::erase_if(myClickArr_, [&](const auto& record) {
    const rt::Container* obj = record->obj.get();
    // The container's own record is spared here by the explicit comparison, after `clear` has
    // emptied it.
    return !obj || (obj != &container && container.contains(*obj));
  });
}

void MyClickManager::moveTimerStopAll() {
  // The press itself stays open, so a later release on the object still counts as a click.
  for (const auto& record : myClickArr_) record->stopDragTick();
}

}  // namespace quonta
