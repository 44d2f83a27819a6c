#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/net/Http.h"

namespace rt {

class Page;

/// A browser view for `stage.overlay`, placed like a phone's native one by a rectangle in device pixels. A
/// pixel of the page is a stage unit. A tap follows a link and a drag scrolls. It shows its old page until
/// the next has arrived with its pictures; its events always come from the loop.
class WebView : public Container {
 public:
  struct Navigation {
    std::string target;
    /// Set by a listener to keep the view where it is.
    bool cancelled = false;
  };

  explicit WebView(const Rect& viewport);
  ~WebView() override;

  const Rect& viewport() const { return viewport_; }
  void setViewport(const Rect& viewport);

  /// Ends any load under way and begins this one. False, with no event to follow, unless the address is http
  /// or https and has a host.
  bool loadURL(const std::string& url);
  void stop();

  /// Of the page shown; empty while there is none.
  std::string title() const;
  std::string location() const;

  /// A link was tapped. Its target may be any text; only what `loadURL` takes is followed.
  Signal<Navigation&> onLocationChanging;
  Signal<> onLocationChanged, onComplete;
  /// The server failed or refused, or its page is too large or too intricate.
  Signal<> onError;

 private:
  class Sheet;
  struct Touch {
    Point start;
    int startScroll = 0;
    bool dragging = false;
    Subscription moved, released, left;
  };

  void receivePage(const HttpReply& reply);
  void showWhenWhole();
  bool fit(Page& page) const;

  void press(const PointerEvent& event);
  void move(Point point);
  void release(Point point);

  Sheet& sheet_;
  Rect viewport_;
  std::unique_ptr<Page> arriving_;
  std::vector<Subscription> requests_;
  std::optional<Touch> touch_;
  Subscription pressed_;
};

}  // namespace rt
