#pragma once

#include <optional>
#include <string>

#include "ads/NativeWebViewPackage.h"
#include "runtime/display/Clip.h"

namespace quonta {

class Main;

/// The clip around a page that advertises the maker's own apps. It waits far off the stage while closed.
class HouseAd : public rt::Clip {
 public:
  /// The driver's reports: the page is valid and on screen, or it failed.
  virtual void _complete() = 0;
  virtual void _error() = 0;

 protected:
  static constexpr rt::Point AWAY{-3000, -3000};

  HouseAd(Main& main, std::string_view libraryName);

  Main& main_;
  /// The visible size as the server is told it: unlike `Main`'s, the height has no cap.
  int displayHeight_;
  /// The press of the close button.
  rt::Subscription closePressed_;
};

/// Loads a house ad's page into a web view, reports to the clip, and opens tapped links in the browser.
class HouseAdDriver {
 public:
  /// From `_start` to `_stop`, so also while the page loads.
  bool isStarted() const { return startFlg_; }
  const NativeWebViewPackage* webView() const { return webView_ ? &*webView_ : nullptr; }

  /// Where the page goes on the stage.
  void _set(const rt::Rect& area);
  /// Shows the valid page if there is one, and otherwise loads it.
  void _start();
  /// A load under way goes on, and its page is kept for the next start.
  void _stop();
  void _chudan() { hide(); }
  /// Loads a failed page again, or shows a valid one.
  void _onActive();

 protected:
  HouseAdDriver(HouseAd& oya, NativeWebViewPackage::Type type, std::string adUrl);
  ~HouseAdDriver() = default;

  enum class Page { NONE, VALID, FAILED };

  void _createWebView();

  std::optional<NativeWebViewPackage> webView_;
  Page page_ = Page::NONE;

 private:
  void load();
  void show();
  void hide();
  void fail();
  void onComplete();
  void onLocationChanging(rt::WebView::Navigation& navigation);

  HouseAd& oya_;
  const NativeWebViewPackage::Type type_;
  const std::string adUrl_;
  std::string adUrl_ram_;
  rt::Rect area_;
  bool startFlg_ = false;
};

}  // namespace quonta
