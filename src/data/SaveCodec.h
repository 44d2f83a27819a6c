#pragma once

#include <optional>
#include <string>

#include "data/SaveValue.h"

namespace quonta {

/// A value as the save table holds it (docs/saves.md lists the codes).
struct StoredValue {
  std::string type;
  std::string text;

  bool operator==(const StoredValue&) const = default;
};

/// Replaces the elements that have no text form (holes, NaN, "undefined") by what is written for them.
void fillHoles(SaveValue& value);

/// Takes a value whose holes are filled. The encoding has no escapes, so an element that holds a separator
/// is an `rt::Error`, as is a list nested three deep.
StoredValue encode(const SaveValue& value);

/// Nothing if the type code is unknown.
std::optional<SaveValue> decode(const StoredValue& stored);

/// Whether a flush may leave the row alone. Lists compare strictly; scalars loosely, so that 5 equals "5".
bool isUnchanged(const SaveValue& before, const SaveValue& now);

}  // namespace quonta
