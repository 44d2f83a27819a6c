#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace quonta {

class VideoRewardMediation;

/// A developer's panel that lists the mediation's units with their states. It refreshes by a timer and at
/// every tap, and keeps itself above its siblings.
class Debugger : public rt::Container {
 public:
  explicit Debugger(const VideoRewardMediation& vrm, int refreshIntervalSec = 1);

  void refresh();
  /// Empties the panel for good; from then on it may outlive the mediation.
  void dispose();

 private:
  void show(const std::string& markup);

  const VideoRewardMediation* vrm_;
  rt::Shape& background_;
  rt::TextField& text_;
  rt::Subscription refreshTimer_, tapped_;
};

}  // namespace quonta
