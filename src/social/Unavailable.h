#pragma once

#include "frame/Tutility.h"
#include "runtime/display/Container.h"

namespace quonta {

/// Fades a button that leads nowhere on this device, or without a server, and makes it deaf.
inline void showUnavailable(rt::Container& button) {
  constexpr double FADED = 0.4;
  button.alpha = FADED;
  Tutility::toEnabled(button, false);
}

}  // namespace quonta
