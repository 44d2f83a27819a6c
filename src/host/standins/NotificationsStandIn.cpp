/*
 * Answers a query for the supported styles with a fixed 1, and a subscription with an empty value
 * at once, the token following as an event if the user agrees.
 */
#include "host/standins/NotificationsStandIn.h"

#include "host/standins/SystemDialog.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/native/PhoneServices.h"

namespace host {

rt::NativeValue NotificationsStandIn::call(const std::string& function, const rt::NativeArguments&) {
  if (function == rt::Notifications::SUPPORTED_STYLES) return 1;
  if (function != rt::Notifications::SUBSCRIBE) throw rt::Error("notifications have no function " + function);
  ++subscriptions;
  rt::runtime().stage.overlay.add<SystemDialog>("NotificationsStandIn",
                                                [self = rt::Weak(*this)](bool allowed) {
                                                  // The answer comes after `call` has returned, so the
                                                  // extension may be gone by then. A no raises
                                                  // nothing.
                                                  if (self && allowed)
                                                    self->raise(rt::Notifications::TOKEN, self->token);
                                                });
  return {};
}

}  // namespace host
