/*
 * Checks that web views, which are placed in device pixels, land on the intended part of the 640
 * by 1120 stage across phones, tablets and the desktop. The first test gives a package a rectangle
 * directly and compares pixels; the second goes through the game and checks the banner, the wall
 * and the sizes sent to the server. A screen of another shape shows more than the stage, so
 * coordinates may be negative or exceed 640 and 1120.
 */
#include "AdsFixture.h"

namespace quonta::test {
namespace {

using rt::DeviceKind;

// A screen and the device pixels that HOUSE_AREA must come to on it.
struct Screen {
  DeviceKind kind;
  int width, height, dpi;
  rt::Rect houseAdPixels;

  rt::Device device() const {
    rt::Device made = rt::Device::profile(kind, width, height);
    made.screenDpi = dpi;
    return made;
  }
};

// The scale is the smaller of width / 640 and height / 1120. At 1125 by 2436 it is 1.7578: x 80
// becomes 140.625, while 480 by 400 becomes 843.75 by 703.125 and is rounded to 844 by 703. At
// 1536 by 2048 the height decides, with 1.8286.
const Screen SCREENS[]{
    {DeviceKind::ANDROID, 1080, 1920, 420, {135, 742.8125, 810, 675}},
    {DeviceKind::ANDROID, 1080, 2160, 400, {135, 862.75, 810, 675}},
    {DeviceKind::ANDROID, 1080, 2280, 400, {135, 869.375, 810, 675}},
    {DeviceKind::ANDROID, 1440, 3200, 515, {180, 1143.25, 1080, 900}},
    {DeviceKind::ANDROID, 1600, 2560, 300, {253, 985.1428, 1097, 914}},
    {DeviceKind::IOS, 1125, 2436, 458, {140.625, 991.40625, 844, 703}},
    {DeviceKind::IOS, 828, 1792, 326, {103.5, 730.075, 621, 518}},
    {DeviceKind::IOS, 1536, 2048, 264, {329.2857, 788.1142, 878, 731}},
    // Exactly the stage's shape.
    {DeviceKind::IOS, 1280, 2240, 326, {160, 862, 960, 800}},
    {DeviceKind::DESKTOP, 640, 1120, 96, {80, 431, 480, 400}},
};

TEST(Placement, AViewGetsItsDevicePixelsAndLiesOverTheRectangleGiven) {
  for (const Screen& screen : SCREENS) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Game game(screen.device());
    NativeWebViewPackage package(Ad::Type::ZENGAMEN, {});
    // A package shows nothing until it is given a rectangle.
    EXPECT_TRUE(game.views().empty());
    package.setViewPort(HOUSE_AREA);
    const rt::Rect& pixels = package.view().viewport();
    // Positions keep their fraction and get a tolerance; sizes are whole pixels and must match
    // exactly.
    EXPECT_NEAR(pixels.x, screen.houseAdPixels.x, 1e-3);
    EXPECT_NEAR(pixels.y, screen.houseAdPixels.y, 1e-3);
    EXPECT_EQ(pixels.width, screen.houseAdPixels.width);
    EXPECT_EQ(pixels.height, screen.houseAdPixels.height);
    EXPECT_THAT(game.views(), OnlyOver(HOUSE_AREA));

    package.setViewPort({80, -1000, 480, 400});
    // A rectangle wholly above the stage, ending at -600, is passed on unscaled on every device.
    EXPECT_EQ(package.view().viewport(), (rt::Rect{80, -1000, 480, 400}));
    // Android hides the view outright; elsewhere it stays visible but lies outside the screen, so
    // either way none can be seen.
    EXPECT_EQ(package.view().visible, screen.kind != DeviceKind::ANDROID);
    EXPECT_TRUE(game.views().empty());
  }
}

TEST(Placement, TheBannerAndTheWallFollowTheVisibleArea) {
  // Banner and wall are in stage units. A 1536 by 2048 screen shows 1536 / 1.8286 = 840 units
  // across, 100 beyond each side, so the banner runs from -100 and the wall keeps a margin of 10.
  // The house ad's height is the visible height cut to a whole number: 1920 / 1.6875 = 1137.8
  // gives "1137".
  const struct {
    rt::Device device;
    rt::Rect banner, wall;
    const char *wallHeight, *houseAdHeight;
  } cases[]{
      {rt::Device::profile(DeviceKind::DESKTOP), BANNER_AREA, {10, 110, 620, 1000}, "1000", "1120"},
      {rt::Device::profile(DeviceKind::IOS, 1125, 2436),
       {0, 1095, 640, 100},
       {10, 30, 620, 1160},
       "1160",
       "1385"},
      {rt::Device::profile(DeviceKind::ANDROID, 1080, 1920),
       {0, 1028, 640, 100},
       {10, 101, 620, 1017},
       "1017",
       "1137"},
      {rt::Device::profile(DeviceKind::IOS, 1536, 2048),
       {-100, 1020, 840, 100},
       {-90, 110, 820, 1000},
       "1000",
       "1120"},
      {rt::Device::profile(DeviceKind::IOS, 2048, 2048),
       {-240, 1020, 1120, 100},
       {-230, 110, 1100, 1000},
       "1000",
       "1120"},
  };
  for (const auto& [device, banner, wall, wallHeight, houseAdHeight] : cases) {
    SCOPED_TRACE(device.screenWidth);
    Game game(device);
    game.startBanner();
    EXPECT_THAT(game.views(), OnlyOver(banner));
    game.ads()._start_jishaZengamen();
    game.app.step();
    // Takes the latest request, since the launch may have made one before startBanner() stopped
    // it.
    EXPECT_EQ(game.server.requests(HOUSE_AD).back().value("d_h"), houseAdHeight);
    game.ads()._start_jishaWall();
    game.app.step();
    EXPECT_THAT(game.views(), OnlyOver(wall));
    // The width sent stays 620 even where the wall itself is 820 or 1100 wide; only the height
    // follows the screen.
    EXPECT_EQ(game.server.requests(WALL).at(0).value("width"), "620");
    EXPECT_EQ(game.server.requests(WALL).at(0).value("height"), wallHeight);

    // Resuming asks for the banner again, which must not come up over the wall.
    game.app.leaveFor(5);
    EXPECT_THAT(game.views(), OnlyOver(wall));
    game.app.tap(game.main().child("Appjisha.close_btn"));
    EXPECT_THAT(game.views(), OnlyOver(banner));
  }
}

}  // namespace
}  // namespace quonta::test
