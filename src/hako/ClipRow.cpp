/*
 * Resolves a numbered name pattern to references to a parent's children, in number order, so that
 * one call sets them all and a stage point yields a number.
 */
#include "hako/ClipRow.h"

#include <string>

#include "frame/Tutility.h"

namespace quonta {

ClipRow::ClipRow(const rt::Container& parent, std::string_view pattern, int first, int last) : first_(first) {
  for (int number = first; number <= last; ++number) {
    // Only the first '#' is replaced: "_button#MC" at 3 gives "_button3MC". A pattern without one
    // throws std::out_of_range.
    clips_.emplace_back(
        parent.child(std::string(pattern).replace(pattern.find('#'), 1, std::to_string(number))));
  }
}

void ClipRow::setVisible(bool visible) const {
  for (rt::Clip& clip : clips_) clip.visible = visible;
}

void ClipRow::setEnabled(bool enabled) const {
  for (rt::Clip& clip : clips_) Tutility::toEnabled(clip, enabled);
}

void ClipRow::gotoAndStop(int frame) const {
  for (rt::Clip& clip : clips_) clip.gotoAndStop(frame);
}

std::optional<int> ClipRow::numberAt(rt::Point stagePoint) const {
  for (int number = first(); number <= last(); ++number) {
    if ((*this)[number].hitTestPoint(stagePoint)) return number;
  }
  return std::nullopt;
}

}  // namespace quonta
