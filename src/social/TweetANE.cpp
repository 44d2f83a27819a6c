/*
 * Passes calls to the two native tweet extensions through one `tryCall`, which turns a missing
 * context or a thrown error into an empty value. Callers therefore get an empty id or a no and
 * need no error handling of their own. Pictures cross over as PNG bytes.
 */
#include "social/TweetANE.h"

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "social/MyShare.h"

namespace quonta {
namespace {

/// Nothing if there is no native side or the call fails.
rt::NativeValue tryCall(rt::ExtensionContext* context, const char* function,
                        const rt::NativeArguments& arguments = {}) {
  try {
    return context ? context->call(function, arguments) : rt::NativeValue{};
  } catch (const rt::Error&) {
    return {};
  }
}

}  // namespace

TweetANE::TweetANE() : _context(rt::runtime().extensions.createContext(EXTENSION_ID)) {
  if (!_context) return;
  status_ = _context->onStatus.connect([](const rt::StatusEvent&) { rt::runtime().platform.exit(0); });
  // One native function serves both steps, and its argument picks which: `adid_init` here,
  // `adid_get` when the id is read.
  tryCall(_context.get(), "adid_func", {"adid_init"});
}

std::string TweetANE::get_adid() { return rt::textOf(tryCall(_context.get(), "adid_func", {"adid_get"})); }

void TweetANE::tweet(const std::string& message, const rt::BitmapData& picture) {
  const auto image = picture.image();
  tryCall(_context.get(), "tweet", {message, pngBytes(picture), image->width(), image->height(), "png"});
}

TweetANEiOS::TweetANEiOS() : _context(rt::runtime().extensions.createContext(EXTENSION_ID)) {}

bool TweetANEiOS::isSupportedIDFA() {
  return rt::runtime().device.isIos() && rt::isTrue(tryCall(_context.get(), "isSupportedIDFA"));
}

std::string TweetANEiOS::get_adid() {
  // The support check runs anew on each call, so the id is read only while the answer is yes.
  return isSupportedIDFA() ? rt::textOf(tryCall(_context.get(), "getUUID")) : "";
}

// Needs no platform test: without a native side the call gives an empty value, which counts as no.
bool TweetANEiOS::isSupported() { return rt::isTrue(tryCall(_context.get(), "isSupported")); }

void TweetANEiOS::tweetWithTextImage(const std::string& message, const rt::BitmapData& picture) {
  tryCall(_context.get(), "tweetWithTextImage", {message, pngBytes(picture)});
}

}  // namespace quonta
