#pragma once

#include <functional>

#include "social/LineAtPop.h"
#include "social/SharePop.h"

namespace quonta {

/// The share and LINE pop-ups of one owner: the title, the menu or the result sheet. Each becomes the owner's
/// child, named "sharePop" or "lineAtPop", when it is first opened, and opens above the other children.
class SocialPops {
 public:
  /// `onClosed` runs whenever either has finished closing.
  SocialPops(rt::Container& owner, ShareScene scene, std::function<void()> onClosed = {})
      : owner_(owner), scene_(scene), onClosed_(std::move(onClosed)) {}

  void openShare();
  void openLine();
  /// Starts the closing of whichever is open.
  void close();
  /// The owner calls it in each frame in which it takes input itself.
  void play_loop();

 private:
  template <class Pop>
  Pop& onTop(rt::Weak<Pop>& pop, const char* name);

  rt::Container& owner_;
  const ShareScene scene_;
  const std::function<void()> onClosed_;
  rt::Weak<SharePop> sharePop_;
  rt::Weak<LineAtPop> lineAtPop_;
};

}  // namespace quonta
