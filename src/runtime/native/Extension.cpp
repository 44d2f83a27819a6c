/*
 * Connects the game to native extensions: calls go straight through a context and return their
 * result, while raised events are posted to the loop and reach `onStatus` later.
 */
#include "runtime/native/Extension.h"

#include "runtime/Error.h"

namespace rt {

bool isTrue(const NativeValue& value) {
  // Each kind is compared with its own default, so empty bytes are false too.
  return std::visit([]<class T>(const T& held) { return held != T{}; }, value);
}

std::string textOf(const NativeValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : "";
}

void Extension::raise(std::string code, std::string level) {
  raised_.emit({std::move(code), std::move(level)});
}

ExtensionContext::ExtensionContext(Loop& loop, Extension& extension)
    : extension_(extension), raised_(extension.raised_.connect([this, &loop](const StatusEvent& event) {
        // The event is copied, as the one that `raise` passes is gone by the time the loop runs
        // this.
        loop.post(*this, [this, event] { onStatus.emit(event); });
      })) {}

NativeValue ExtensionContext::call(const std::string& function, const NativeArguments& arguments) {
  // Empty once the host has removed or replaced the extension.
  if (!extension_) throw Error("the extension behind " + function + " is gone");
  return extension_->call(function, arguments);
}

std::unique_ptr<ExtensionContext> ExtensionHost::createContext(const std::string& id) {
  Extension* extension = find(id);
  return extension ? std::make_unique<ExtensionContext>(loop_, *extension) : nullptr;
}

std::unique_ptr<ExtensionContext> ExtensionHost::requireContext(const std::string& id) {
  if (auto context = createContext(id)) return context;
  throw Error("the app lacks the extension " + id);
}

}  // namespace rt
