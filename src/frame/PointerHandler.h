#pragma once

#include <concepts>
#include <functional>

#include "runtime/display/Container.h"

namespace quonta {

/// A function for pointer input, made from a callable that takes the event or from one that takes nothing.
class PointerHandler {
 public:
  PointerHandler() = default;
  template <std::invocable<const rt::PointerEvent&> Function>
  requires(!std::same_as<Function, PointerHandler>) PointerHandler(Function function)
      : function_(std::move(function)) {}
  template <std::invocable<> Function>
  PointerHandler(Function function)
      : function_([function = std::move(function)](const rt::PointerEvent&) mutable { function(); }) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  void operator()(const rt::PointerEvent& event) const { function_(event); }

 private:
  std::function<void(const rt::PointerEvent&)> function_;
};

}  // namespace quonta
