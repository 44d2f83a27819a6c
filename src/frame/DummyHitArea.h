#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace quonta {

/// An invisible rectangle that makes a clip take the pointer exactly there, whatever its art. Create it with
/// `std::make_shared`: the clip shares it while it is in place.
class DummyHitArea : public rt::Shape {
 public:
  /// By default it covers the stage, with room to spare.
  void _start(rt::Container& user, const rt::Rect& area = {-100, -100, 840, 1160}, int childIndex = 0) {
    user.addChildAt(shared_from_this(), childIndex);
    fill(rt::Outline::rectangle(area), 0xffffff);
    visible = false;
    user.hitArea = *this;
  }

  void _remove() {
    if (parent() && parent()->hitArea.get() == this) parent()->hitArea.reset();
    clear();
    removeFromParent();
  }
};

}  // namespace quonta
