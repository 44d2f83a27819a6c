#pragma once

#include <string>
#include <string_view>

#include "runtime/Signal.h"

namespace rt {
struct HttpReply;
}

namespace quonta {

class Main;

/// The gate before a tracker: it asks the statistics server for the tracker's switch and sets the tracker up
/// on the reply "1". Any other reply is a no for the whole run. A failed request is repeated on a 15-second
/// beat; one that fails while the app is suspended waits for `_fukki`.
class AnalyticsBase {
 public:
  virtual ~AnalyticsBase() = default;

  /// The app has come back to the front.
  void _fukki();

 protected:
  /// Asks at once. With a language, a device that speaks another never asks.
  explicit AnalyticsBase(std::string_view gatePath, std::string_view language = "");

  /// Called at most once, and never during construction.
  virtual void setUp() = 0;

  Main& main;

 private:
  void ask();
  void onReply(const rt::HttpReply& reply);
  void onFailure();
  void retryOnTheBeat();

  const std::string checkUrl_;
  rt::Subscription request_, timeoutTimer_, sendTimer_;
  bool retryDue_ = false;
  /// An attempt failed while the app was suspended.
  bool chudanFlg_ = false;
};

}  // namespace quonta
