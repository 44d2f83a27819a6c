#pragma once

/// The extensions through which a phone offers its ready-made services: their ids, functions and events. A
/// port implements each as an `Extension`; a device that lacks one simply does not register it.
namespace rt {

namespace ShareSheet {
constexpr const char* ID = "quonta.shareSheet";
/// () → bool
constexpr const char* IS_SUPPORTED = "isSupported";
/// (text, PNG bytes or nothing, address or an empty text). Opens the sheet; throws if it cannot.
constexpr const char* SHARE = "share";
/// Events: one of the three outcomes, then `CLOSED`. A sheet that never opened may end at `FAILED`.
constexpr const char* COMPLETED = "completed";
constexpr const char* CANCELLED = "cancelled";
constexpr const char* FAILED = "failed";
constexpr const char* CLOSED = "closed";
}  // namespace ShareSheet

namespace Analytics {
constexpr const char* ID = "quonta.analytics";
/// The project's identifiers and key, in the package folder.
constexpr const char* CONFIG_FILE = "firebase.json";
/// () → bool
constexpr const char* IS_SUPPORTED = "isSupported";
/// () → bool: whether the service could start from `CONFIG_FILE`.
constexpr const char* INITIALISE_APP = "initialiseApp";
/// (name, then a key and a value for each parameter; all texts) → bool
constexpr const char* LOG_EVENT = "logEvent";
}  // namespace Analytics

namespace Notifications {
constexpr const char* ID = "quonta.notifications";
/// () → int: how many styles (alert, sound, badge) the device can show.
constexpr const char* SUPPORTED_STYLES = "supportedStyles";
/// (). The system asks the player; `TOKEN` follows if they agree.
constexpr const char* SUBSCRIBE = "subscribe";
/// The event whose level is the device token.
constexpr const char* TOKEN = "token";
}  // namespace Notifications

}  // namespace rt
