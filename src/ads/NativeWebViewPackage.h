#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/Device.h"
#include "runtime/web/WebView.h"

namespace quonta {

/// One web view above the whole app, for as long as this object lives. It is placed in stage units, and knows
/// nothing of pages and failures: its owner does.
class NativeWebViewPackage {
 public:
  /// Only `AD`, the banner and the rectangle, stays out of sight while one of the others is shown.
  enum class Type { AD, ADHOUCHI, ZENGAMEN, WALL };

  struct Handlers {
    std::function<void()> complete;
    std::function<void()> error;
    std::function<void(rt::WebView::Navigation&)> locationChanging;
  };

  /// The view starts off the screen.
  NativeWebViewPackage(Type type, Handlers handlers);
  NativeWebViewPackage(const NativeWebViewPackage&) = delete;
  NativeWebViewPackage& operator=(const NativeWebViewPackage&) = delete;
  ~NativeWebViewPackage();

  /// A rectangle with a negative top means off the screen. Overlays are looked at now, not watched.
  void setViewPort(rt::Rect area);
  /// False if the load could not begin, as when no server is set.
  [[nodiscard]] bool loadURL(const std::string& url) { return view_->loadURL(url); }
  void stop() { view_->stop(); }
  std::string title() const { return view_->title(); }
  std::string location() const { return view_->location(); }
  const rt::WebView& view() const { return *view_; }

  /// A rectangle of the stage in the pixels of the device's native views.
  static rt::Rect toDevicePixels(const rt::Rect& area, const rt::Device& device, int displayWidth,
                                 int displayHeight);

 private:
  Type type_;
  std::shared_ptr<rt::WebView> view_;
  rt::Subscription completed_, failed_, navigating_;
};

}  // namespace quonta
