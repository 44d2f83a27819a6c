#pragma once

#include <functional>

#include "runtime/display/Clip.h"

namespace host {

/// A question that the phone itself would ask, shown above the app: a clip with a `_yesBtn` and a `_noBtn`.
/// It needs no frames, so it works while the app is suspended. Either button removes it and gives the answer.
class SystemDialog : public rt::Clip {
 public:
  SystemDialog(const std::string& libraryName, std::function<void(bool yes)> onAnswer);

 private:
  rt::Subscription listen(const char* button, bool yes);

  std::function<void(bool)> onAnswer_;
  /// The button that the last press began on; a finger that was down before the dialog came answers nothing.
  rt::Weak<rt::Container> pressed_;
  rt::Subscription press_, yes_, no_;
};

}  // namespace host
