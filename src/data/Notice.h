#pragma once

#include <functional>
#include <string>

namespace quonta {

/// What the save store has to tell the player when it stops working.
struct Notice {
  /// Markup for a text field.
  std::string message;
  /// Empty for a notice without a button.
  std::string buttonText;
  std::function<void()> action;
};

}  // namespace quonta
