#pragma once

#include "runtime/display/Container.h"

/// Switches for whole clips.
namespace quonta::Tutility {

/// Whether the clip and everything inside it react to the pointer.
void toEnabled(rt::Container& clip, bool enabled);
/// Stops, or plays, the container if it is a clip and every clip below it.
void _stopAllClips(rt::Container& container);
void _playAllClips(rt::Container& container);

}  // namespace quonta::Tutility
