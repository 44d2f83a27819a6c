#pragma once

#include "runtime/Runtime.h"

namespace host {

/// A phone's share sheet, advertising id, tweets, analytics, activation tracker and, on iOS, notifications.
void installSocialStandIns(rt::Runtime& runtime);

}  // namespace host
