/*
 * Walks a display tree from the top down to stop or play its clips, and switches pointer input.
 */
#include "frame/Tutility.h"

#include "runtime/display/Clip.h"

namespace quonta::Tutility {
namespace {

// Containers that are not clips are still searched, so a clip nested inside one is reached too.
void forAllClips(rt::Container& container, void (rt::Clip::*operation)()) {
  if (auto* clip = dynamic_cast<rt::Clip*>(&container)) (clip->*operation)();
  for (const auto& child : container.children()) {
    if (rt::Container* inner = child->asContainer()) forAllClips(*inner, operation);
  }
}

}  // namespace

void toEnabled(rt::Container& clip, bool enabled) {
  clip.mouseEnabled = enabled;
  clip.mouseChildren = enabled;
}

void _stopAllClips(rt::Container& container) { forAllClips(container, &rt::Clip::stop); }

void _playAllClips(rt::Container& container) { forAllClips(container, &rt::Clip::play); }

}  // namespace quonta::Tutility
