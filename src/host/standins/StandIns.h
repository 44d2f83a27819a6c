#pragma once

#include "runtime/Runtime.h"

namespace host {

/// Registers our own stand-ins for the native side of the phone that the runtime's device claims to be, and
/// nothing on the desktop. Call it before the game starts; `runtime.extensions.find` reaches each afterwards.
void installStandIns(rt::Runtime& runtime);

}  // namespace host
