#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/Loop.h"

namespace rt {

/// What crosses to the native side and back: nothing, a truth value, a number, a text or bytes.
using NativeValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::uint8_t>>;
using NativeArguments = std::vector<NativeValue>;

/// Nothing, false, zero and the empty text are false.
bool isTrue(const NativeValue& value);
/// The text, or an empty one for any other kind of value.
std::string textOf(const NativeValue& value);

/// What the native side reports of its own accord: `code` names the event and `level` carries its payload.
struct StatusEvent {
  std::string code;
  std::string level;
};

/// The native side of an extension. The host implements it; the game only ever sees a context.
class Extension : public Tracked {
 public:
  virtual ~Extension() = default;

  /// Throws `Error` for a function that it does not offer.
  virtual NativeValue call(const std::string& function, const NativeArguments& arguments) = 0;
  /// Queues an event for the contexts that are open now. It never arrives inside the call that caused it.
  void raise(std::string code, std::string level = "");

 private:
  friend class ExtensionContext;
  Signal<const StatusEvent&> raised_;
};

/// The game's connection to an extension. Dropping it also drops the events still on their way.
class ExtensionContext : public Tracked {
 public:
  ExtensionContext(Loop& loop, Extension& extension);

  /// Calls a native function and waits for its result. Throws `Error` if the native side does.
  NativeValue call(const std::string& function, const NativeArguments& arguments = {});

  Signal<const StatusEvent&> onStatus;

 private:
  Weak<Extension> extension_;
  Subscription raised_;
};

/// The extensions that the app was packaged with, by id. The desktop has none.
class ExtensionHost {
 public:
  explicit ExtensionHost(Loop& loop) : loop_(loop) {}

  /// Replaces any extension of that id; calls through its old contexts then fail.
  template <class T, class... Args>
  T& add(const std::string& id, Args&&... args) {
    auto extension = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *extension;
    extensions_[id] = std::move(extension);
    return added;
  }
  void remove(const std::string& id) { extensions_.erase(id); }

  /// Null if there is no such extension, or it is of another class.
  template <class T = Extension>
  T* find(const std::string& id) const {
    const auto found = extensions_.find(id);
    return found == extensions_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }
  /// Null if there is no such extension.
  std::unique_ptr<ExtensionContext> createContext(const std::string& id);
  /// The same, but a missing extension is an `Error`.
  std::unique_ptr<ExtensionContext> requireContext(const std::string& id);

 private:
  Loop& loop_;
  std::map<std::string, std::unique_ptr<Extension>> extensions_;
};

}  // namespace rt
