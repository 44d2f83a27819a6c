#pragma once

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "screens/Progress.h"
#include "support/LocalServer.h"

namespace quonta::test {

constexpr const char* BANNER = "/ad/quon/quon_fotter.php";
constexpr const char* RECTANGLE = "/ad/quon/quon_600_500.php";
constexpr const char* NG_LIST = "/api_v1/ad_ng_list.php";
constexpr const char* HOUSE_AD = "/app_cm/300x250_disp_ver2.php";
constexpr const char* WALL = "/prof/index_ver3.php";

/// A valid page that is one link all over.
inline Answer linkTo(const std::string& target) {
  return Answer::page("Ad", "<a href='" + target + "' style='display:block; height:1000px'>ad</a>");
}

/// The game against the sample server. No frame has run yet, so the server can still be scripted. The first
/// launch shows the house ad only on Android: elsewhere it asks for notifications instead.
struct Game {
  explicit Game(const rt::Device& device = rt::Device::profile(rt::DeviceKind::DESKTOP))
      : app(device, server.settings()) {}
  explicit Game(rt::DeviceKind kind) : Game(rt::Device::profile(kind)) {}

  Main& main() { return app.main(); }
  AdManager& ads() { return *main().adManager; }
  Ad& banner() { return *main().ad_fotter; }
  std::size_t count(const std::string& path) const { return server.requests(path).size(); }

  void openTitle() { ASSERT_TRUE(app.waitForScene(SceneId::TITLE)); }
  void goTo(SceneId scene) {
    main().sceneController->toScene(scene);
    ASSERT_TRUE(app.waitForScene(scene));
  }
  /// The title, with the banner started on it.
  void startBanner() {
    openTitle();
    ads()._stop_jishaZengamen();
    banner()._start();
    app.step();
  }
  void tapBanner() {
    app.headless().tap({320, main().displayArea().bottom() - 50});
    app.step();
  }

  /// Where web views can be seen, on the stage.
  std::vector<rt::Rect> views() {
    std::vector<rt::Rect> shown;
    const rt::Stage& stage = app.runtime().stage;
    for (const auto& view : stage.overlay.children()) {
      const bool seen = view->visible && view->globalBounds().intersects(stage.viewArea());
      if (seen && dynamic_cast<rt::WebView*>(view.get())) shown.push_back(view->globalBounds());
    }
    return shown;
  }

  LocalServer server;
  App app;
};

/// One view can be seen, and it lies over the rectangle, give or take the rounding of device pixels.
MATCHER_P(OnlyOver, area, "") {
  if (arg.size() != 1) return false;
  *result_listener << arg[0].x << " " << arg[0].y << " " << arg[0].width << " " << arg[0].height;
  return area.inflated(2).contains(arg[0]) && arg[0].inflated(2).contains(area);
}

constexpr rt::Rect BANNER_AREA{0, 1020, 640, 100};
constexpr rt::Rect HOUSE_AREA{80, 431, 480, 400};
constexpr rt::Rect INTERSTITIAL_AREA{20, 310, 600, 500};

}  // namespace quonta::test
