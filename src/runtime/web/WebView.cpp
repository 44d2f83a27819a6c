/*
 * Loads a web page with its pictures, shows it on a sheet and turns presses into scrolling or
 * followed links. `loadURL` requests the page, `receivePage` parses it into `arriving_` and
 * requests its pictures, and `showWhenWhole` moves it to the sheet once no request is active.
 * Until then the old page stays in use, and a failed load leaves it there. A press opens a
 * `Touch`, which follows the stage until release, and a tap on a link may lead back to `loadURL`.
 */
#include "runtime/web/WebView.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/net/Url.h"
#include "runtime/render/Canvas.h"
#include "runtime/web/Page.h"

namespace rt {

namespace {

constexpr std::size_t MOST_PAGE_BYTES = 128 << 10;
constexpr std::size_t MOST_PICTURE_BYTES = 2 << 20;
/// A finger that travels further is scrolling.
constexpr double TAP_SLACK = 12;
constexpr double THUMB_WIDTH = 6;
constexpr double SHORTEST_THUMB = 40;

}  // namespace

/// The leaf that paints the page.
class WebView::Sheet : public DisplayObject {
 public:
  std::unique_ptr<Page> page;
  Rect area;
  int scroll = 0;

  // The height is rounded up before it is subtracted: 800 of content in a view of 500.4 leaves 299
  // to scroll. A page that fits gives 0.
  int scrollRange() const {
    return page ? static_cast<int>(std::max(0.0, page->contentHeight() - std::ceil(area.height))) : 0;
  }
  /// Also after any other change, so that it is painted.
  void scrollTo(int wanted) {
    scroll = std::clamp(wanted, 0, scrollRange());
    stamp_ = newStamp();
  }

  Rect boundsUnder(const Matrix& transform) const override { return transform.apply(area); }
  bool shapeContains(Point local) const override { return area.contains(local); }
  std::uint64_t contentStamp() const override { return stamp_; }
  Rect opaqueArea(const PaintState& state) const override { return state.matrix.apply(area).inflated(-1); }

  void paint(Canvas& canvas, const PaintState& state) const override {
    const Canvas::Clipped inside(canvas, Outline::rectangle(area), state.matrix);
    // Filled one unit beyond the area, so that the clip alone shapes the edge.
    canvas.fill(Outline::rectangle(area.inflated(1)), state.matrix, 0xffffff);
    if (page) page->paint(canvas, state.matrix, scroll);
    if (scrollRange() > TAP_SLACK) canvas.fill(thumb(), state.matrix, 0x33222a, 0.4);
  }

 private:
  // Called only where there is something to scroll, so there is a page and neither division is by
  // zero. In a view 400 high, 1600 of content gives a thumb 100 long; at scroll 600 of 1200 its
  // top is at 150.
  Outline thumb() const {
    const double length = std::max(SHORTEST_THUMB, area.height * area.height / page->contentHeight());
    const double top = (area.height - length) * scroll / scrollRange();
    return Outline::rectangle({area.width - 1.5 * THUMB_WIDTH, top, THUMB_WIDTH, length}, THUMB_WIDTH / 2);
  }

  std::uint64_t stamp_ = 0;
};

WebView::WebView(const Rect& viewport)
    : sheet_(add<Sheet>()), pressed_(onPress.connect([this](const PointerEvent& event) { press(event); })) {
  name = "webView";
  setViewport(viewport);
}

// Defined here because `Page` is incomplete in the header, and destroying `arriving_` needs the
// whole type.
WebView::~WebView() = default;

void WebView::setViewport(const Rect& viewport) {
  if (viewport == viewport_) return;
  viewport_ = viewport;
  const Runtime& host = runtime();
  const Rect onScreen = Matrix::translation(0, host.device.nativeViewTop()).apply(viewport);
  const Rect onStage = host.stage.screenMatrix().inverted().apply(onScreen);
  setPosition({onStage.x, onStage.y});
  // Out of sight the page keeps its layout and its scroll position.
  if (!sheet_.area.empty() && !onStage.intersects(host.stage.viewArea())) {
    // The sheet keeps its old height, which may exceed the new rectangle's, so it is moved up
    // until it ends a unit above the visible area.
    y = std::min(y, host.stage.viewArea().y - sheet_.area.height - 1);
    return;
  }
  sheet_.area = {0, 0, onStage.width, onStage.height};
  if (sheet_.page && !fit(*sheet_.page)) sheet_.page.reset();
  // The same position again, to bring it within the new range and have the sheet repainted.
  sheet_.scrollTo(sheet_.scroll);
}

bool WebView::fit(Page& page) const {
  return page.layOut(static_cast<int>(std::lround(sheet_.area.width)),
                     static_cast<int>(std::lround(sheet_.area.height)));
}

std::string WebView::title() const { return sheet_.page ? sheet_.page->title() : ""; }

std::string WebView::location() const { return sheet_.page ? sheet_.page->url() : ""; }

bool WebView::loadURL(const std::string& url) {
  if (!isWebUrl(url)) return false;
  // Comes after the check, so a refused address leaves a load under way alone.
  stop();
  requests_.push_back(runtime().http.get({.url = url, .maxBytes = MOST_PAGE_BYTES},
                                         [this](const HttpReply& reply) { receivePage(reply); }));
  return true;
}

void WebView::stop() {
  requests_.clear();
  arriving_.reset();
}

void WebView::receivePage(const HttpReply& reply) {
  if (reply.ok()) arriving_ = Page::parse(reply.body, reply.url);
  if (!arriving_) return onError.emit();
  for (const std::string& source : arriving_->pictureSources()) {
    const HttpRequest request{.url = arriving_->resolve(source), .maxBytes = MOST_PICTURE_BYTES};
    // `source` is copied, as the reply comes after the loop. A picture that fails is left out and
    // does not hold up the page.
    requests_.push_back(runtime().http.get(request, [this, source](const HttpReply& picture) {
      if (picture.ok()) arriving_->setPicture(source, picture.body);
      showWhenWhole();
    }));
  }
  showWhenWhole();
}

void WebView::showWhenWhole() {
  // The page's own request is in this list too, so this counts on a request being inactive by the
  // time its callback runs.
  if (std::ranges::any_of(requests_, &Subscription::active)) return;
  auto page = std::move(arriving_);
  if (!fit(*page)) return onError.emit();
  sheet_.page = std::move(page);
  sheet_.scrollTo(0);
  // A drag still under way started from the old page's scroll position.
  touch_.reset();
  onLocationChanged.emit();
  onComplete.emit();
}

// The stage is followed, so that a drag may leave the view.
void WebView::press(const PointerEvent& event) {
  Stage& stage = runtime().stage;
  touch_ =
      Touch{.start = event.stage,
            .startScroll = sheet_.scroll,
            .moved = stage.onMove.connect([this](const PointerEvent& next) { move(next.stage); }),
            .released = stage.onRelease.connect([this](const PointerEvent& last) { release(last.stage); }),
            .left = stage.onPointerLeave.connect([this] { touch_.reset(); })};
}

void WebView::move(Point point) {
  // Once past the slack it stays a drag, even if the finger returns to its start, and so cannot
  // end as a tap.
  touch_->dragging |= distance(point, touch_->start) > TAP_SLACK;
  if (touch_->dragging) sheet_.scrollTo(touch_->startScroll + static_cast<int>(touch_->start.y - point.y));
}

void WebView::release(Point point) {
  // Counts the last stretch too, so that a release far from the start is not taken for a tap.
  move(point);
  const bool tapped = !touch_->dragging && &runtime().stage.targetAt(point) == this;
  touch_.reset();
  if (!tapped || !sheet_.page) return;
  Navigation navigation{sheet_.page->linkAt(globalToLocal(point), sheet_.scroll)};
  if (navigation.target.empty()) return;
  onLocationChanging.emit(navigation);
  // The listeners had the navigation by reference, so the target loaded is the one they left in
  // it.
  if (!navigation.cancelled) loadURL(navigation.target);
}

}  // namespace rt
