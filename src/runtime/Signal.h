#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rt {

/// A listener or a timer. Dropping, replacing or cancelling the handle ends it, also from inside its own
/// call.
class [[nodiscard]] Subscription {
 public:
  struct State {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<State> state) : state_(std::move(state)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Subscription() { cancel(); }

  void cancel() {
    if (state_) state_->active = false;
    state_.reset();
  }
  /// False once cancelled, and for a one-shot timer from the moment it fires.
  bool active() const { return state_ && state_->active; }

 private:
  std::shared_ptr<State> state_;
};

/// An event with any number of listeners, called in the order they connected. A listener may connect or
/// cancel others, or destroy the signal's owner: those added during a call wait for the next one.
template <class... Args>
class Signal {
 public:
  Subscription connect(std::function<void(Args...)> listener) {
    std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    slots_.push_back(slot);
    return Subscription(std::move(slot));
  }

  void emit(Args... args) const {
    const auto snapshot = slots_;
    for (const auto& entry : snapshot) {
      if (const auto slot = entry.lock(); slot && slot->active) slot->listener(args...);
    }
  }

 private:
  struct Slot : Subscription::State {
    std::function<void(Args...)> listener;
  };

  std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace rt
