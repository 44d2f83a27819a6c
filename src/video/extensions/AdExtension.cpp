/*
 * Wraps one native ad extension as its ExtensionSpec describes it. Operations go out under the
 * spec's function names, and each status event is classed by the first route that takes it and
 * then emitted to the subscribed drivers. Off iOS there is no context, so calls return an empty
 * value and no events arrive.
 */
#include "video/extensions/AdExtension.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/native/PhoneServices.h"

namespace quonta {
namespace {

std::string chooseId(const ExtensionSpec& spec) {
  // The context created here is only a probe for the analytics extension and is released at once.
  // A spec without an alternative id skips the probe.
  const bool avoid =
      !spec.idBesideFirebase.empty() && rt::runtime().extensions.createContext(rt::Analytics::ID);
  return std::string(avoid ? spec.idBesideFirebase : spec.id);
}

bool takesEveryCode(const ExtensionSpec::Route& route) { return route.mark.empty(); }

bool takes(const ExtensionSpec::Route& route, std::string_view code) {
  const auto contains = [code](std::string_view mark) {
    // An empty mark has to be refused, because an empty string is found in every code.
    return !mark.empty() && code.find(mark) != code.npos;
  };
  return takesEveryCode(route) || contains(route.mark) || contains(route.otherMark) || code == route.code;
}

}  // namespace

AdExtension::AdExtension(const ExtensionSpec& spec) : spec_(spec) {
  if (!isSupported()) {
    log(" Unsupported platform. All calls will be ignored.");
    return;
  }
  const std::string id = chooseId(spec);
  context_ = rt::runtime().extensions.requireContext(id);
  status_ = context_->onStatus.connect([this](const auto& status) { onStatusEventHandler(status); });
  if (!spec.idBesideFirebase.empty()) log("." + std::string(spec.name) + "() @ Use extension => " + id);
}

bool AdExtension::isSupported() { return rt::runtime().device.isIos(); }

bool AdExtension::isReady(AdType type, const std::string& id) {
  return rt::isTrue(callFor(spec_.functions[type].isReady, id));
}

bool AdExtension::show(AdType type, const std::string& id) {
  const rt::NativeValue answer = callFor(spec_.functions[type].show, id);
  // If the spec says that show gives no answer, a call that returns without throwing counts as
  // started.
  return context_ && (!spec_.showAnswers || rt::isTrue(answer));
}

rt::NativeValue AdExtension::call(std::string_view function, const rt::NativeArguments& arguments) {
  if (!context_ || function.empty()) return {};
  return context_->call(std::string(function), arguments);
}

rt::NativeValue AdExtension::callFor(std::string_view function, const std::string& id) {
  // An extension that takes a placement gets an empty value in that position, ahead of the id.
  return spec_.takesPlacement ? call(function, {std::monostate{}, id}) : call(function, {id});
}

void AdExtension::onStatusEventHandler(const rt::StatusEvent& status) {
  // An empty code would equal the reports that a network leaves empty.
  if (status.code.empty()) return;
  // The order of the routes matters: one without a mark takes every code, so no route after it is
  // reached.
  const auto route =
      std::ranges::find_if(spec_.routes, [&](const auto& each) { return takes(each, status.code); });
  if (route == spec_.routes.end()) return log(" 未サポートのイベントタイプ @ " + status.code);

  const Level level(status.level);
  const AdEvent event{route->eventClass, status.code, level[spec_.idKey], level};
  if (takesEveryCode(*route)) {
    log(".onStatusEventHandler() @ Event:" + event.type + ", " + std::string(spec_.idKey) + event.id);
  }
  onEvent.emit(event);
}

void AdExtension::log(const std::string& text) const { rt::debugLog(std::string(spec_.name) + text); }

}  // namespace quonta
