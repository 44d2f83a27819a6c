/*
 * Gives one yes or no for a press and release on the same button, by comparing the release's
 * target with the one noted at the press.
 */
#include "host/standins/SystemDialog.h"

namespace host {

SystemDialog::SystemDialog(const std::string& libraryName, std::function<void(bool)> onAnswer)
    : Clip(libraryName), onAnswer_(std::move(onAnswer)) {
  name = libraryName;
  press_ = onPress.connect([this](const rt::PointerEvent& event) { pressed_ = event.target; });
  yes_ = listen("_yesBtn", true);
  no_ = listen("_noBtn", false);
}

rt::Subscription SystemDialog::listen(const char* button, bool yes) {
  return child(button).onRelease.connect([this, yes](const rt::PointerEvent& event) {
    if (event.target.get() != pressed_.get()) return;
    // Comes first, so the callback runs with the dialog already off its parent.
    removeFromParent();
    onAnswer_(yes);
  });
}

}  // namespace host
