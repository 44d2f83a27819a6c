/*
 * Loads pages from a local scripted server into a web view and judges them by the events it
 * raises, its title and location, and the pixels of the rendered screen. A test scripts an answer
 * for a path, load opens the page and settle steps the loop and hands back the events gathered
 * since the last call. Clicks and drags take screen coordinates, while pixel and hasInk count from
 * the view's corner. The later tests feed it failures, oversized work and broken markup, which
 * must end in an event and leave the view usable.
 */
#include "runtime/web/WebView.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "runtime/Files.h"
#include "runtime/Headless.h"
#include "support/LocalServer.h"

namespace rt {
namespace {

using adserver::Answer;

constexpr std::uint32_t WHITE = 0xffffffff, RED = 0xffff0000, BLUE = 0xff0000ff;

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

Answer png(int width, int height, std::uint32_t color) {
  Image image(width, height);
  std::ranges::fill(image.pixels(), color);
  return Answer::text(image.encodePng());
}

/// A view of 400 x 300 whose corner is at (100, 200).
class WebViewTest : public testing::Test {
 protected:
  /// The events that followed.
  std::string load(const Answer& answer) {
    server.script("/dir/page", answer);
    EXPECT_TRUE(view.loadURL(server.url("/dir/page")));
    return settle();
  }
  // Without a margin, page coordinates equal view coordinates until the page scrolls. The title T
  // lets a later check tell that this page is still the one shown.
  std::string loadBody(const std::string& body) {
    return load(Answer::page("T", "<style>body{margin:0}</style>" + body));
  }
  std::string settle() {
    headless.step(2);
    // Emptying the record makes each call report only what is new; an empty result means that the
    // load neither completed nor failed.
    return std::exchange(events, {});
  }
  std::uint32_t pixel(int x, int y) { return headless.render().at(100 + x, 200 + y); }
  // Any pixel that is not pure white counts, so the area must have no background of its own. The
  // right and bottom edges are excluded.
  bool hasInk(const Rect& area) {
    const Image& screen = headless.render();
    for (int y = area.y; y < area.bottom(); ++y) {
      for (int x = area.x; x < area.right(); ++x) {
        if (screen.at(100 + x, 200 + y) != WHITE) return true;
      }
    }
    return false;
  }

  quonta::test::LocalServer server;
  TemporaryFolder folder;
  Headless headless{folder.path(), folder.path()};
  WebView& view = headless.runtime.stage.overlay.add<WebView>(Rect{100, 200, 400, 300});
  // Declared before the subscriptions that append to it, so it is destroyed after them.
  std::string events;
  Subscription completed = view.onComplete.connect([this] { events += "complete"; });
  Subscription failed = view.onError.connect([this] { events += "error"; });
};

TEST_F(WebViewTest, ShowsARedirectedPageWithItsPicturesInsideItsViewport) {
  // The picture addresses are relative and must resolve against the address redirected to: red.png
  // is scripted under /moved, not under /dir where the load began.
  server.script("/moved/here", Answer::page("鍵 &amp; 猫", R"(<body style="margin:0">
      <img src="red.png" style="display:block; width:900px; height:50px">
      <img src="../pictures/ame.jpg" width="100" height="50" style="display:block">)"));
  server.script("/moved/red.png", png(4, 4, RED));
  EXPECT_EQ(load(Answer::redirect("/moved/here")), "complete");
  EXPECT_EQ(view.title(), "鍵 & 猫");
  EXPECT_EQ(view.location(), server.url("/moved/here"));
  EXPECT_EQ(pixel(0, 0), RED);
  // The picture is 900 wide but the view only 400, so column 399 is the last that may be red.
  EXPECT_EQ(pixel(399, 49), RED);
  EXPECT_NE(pixel(400, 0), RED);
  EXPECT_NE(pixel(50, 75), WHITE);
  EXPECT_EQ(pixel(150, 75), WHITE);
}

TEST_F(WebViewTest, WrapsJapaneseAndShowsNoScript) {
  loadBody("<script>if (a<b) write('xxxx')</script><!-- <b>xxxx</b> -->");
  EXPECT_FALSE(hasInk({0, 0, 400, 60}));
  loadBody(repeated("あいうえお", 20));
  // 100 characters without a space can break only between characters; ink this far down shows that
  // they went on in further rows.
  EXPECT_TRUE(hasInk({0, 50, 400, 20}));
}

TEST_F(WebViewTest, ADragScrollsAndATapFollowsTheLinkUnlessCancelled) {
  loadBody(R"(<a href="first" style="display:block; height:300px; background:#f00"></a>
              <a href="next?a=1&amp;b=2" style="display:block; height:100px; background:#00f"><b>go</b></a>)");
  std::vector<std::string> targets;
  bool cancel = true;
  const auto listener = view.onLocationChanging.connect([&](WebView::Navigation& navigation) {
    targets.push_back(navigation.target);
    navigation.cancelled = cancel;
  });
  headless.drag({300, 450}, {300, 20});
  // The page is 300 + 100 = 400 high in a view of 300, so a drag of 430 can scroll by 100 at most.
  // The border between the links then lies at 300 - 100 = 200.
  EXPECT_EQ(pixel(200, 199), RED) << "it scrolls to the end and no further";
  EXPECT_EQ(pixel(200, 200), BLUE);
  // The drag began on a link, which must not count as a tap on it.
  EXPECT_TRUE(targets.empty());

  server.script("/dir/next", Answer::page("Next"));
  // This is (5, 210) in the view and, scrolled by 100, 310 down the page: inside the second link.
  // The listener gets the full address, with the escaped ampersand decoded.
  headless.tap({105, 410});
  EXPECT_THAT(targets, testing::ElementsAre(server.url("/dir/next?a=1&b=2")));
  EXPECT_EQ(settle(), "");
  cancel = false;
  headless.tap({105, 410});
  EXPECT_EQ(settle(), "complete");
  EXPECT_EQ(view.title(), "Next");
}

TEST_F(WebViewTest, APageCannotReachALocalFile) {
  const std::string file = "file://" + folder.path() + "/red.png";
  // A real red picture has to exist there, or a white area would prove only that the file was
  // missing.
  writeFile(folder.path() + "/red.png", png(50, 50, RED).body);
  server.script("/dir/sly.png", Answer::redirect(file));
  // Tries the file as a picture, as the target of a picture's redirect and as a link. The page
  // itself still completes, since a refused picture is no failure of the page.
  EXPECT_EQ(loadBody("<img src='" + file + "'><img src='sly.png'><a href='" + file +
                     "' style='display:block; height:250px'></a>"),
            "complete");
  EXPECT_FALSE(hasInk({0, 0, 390, 100}));
  // At (200, 150) in the view, on the link; no event may follow, as no navigation takes place.
  headless.tap({300, 350});
  EXPECT_EQ(settle(), "");
  EXPECT_FALSE(view.loadURL(file));
}

TEST_F(WebViewTest, AFailedOrStoppedLoadLeavesTheOldPage) {
  loadBody("");
  for (const Answer& answer :
       {Answer::failure(404), Answer::failure(500), Answer::endless(), Answer::cut()}) {
    EXPECT_EQ(load(answer), "error");
  }
  // No answer ends this load, so neither event comes. After stop, the page scripted for the same
  // path must not turn up, and the title is still that of the first page.
  EXPECT_EQ(load(Answer::hang()), "");
  view.stop();
  server.script("/dir/page", Answer::page("Late"));
  EXPECT_EQ(settle(), "");
  EXPECT_EQ(view.title(), "T");
}

TEST_F(WebViewTest, ABadPictureLeavesItsPlaceEmpty) {
  const Answer whole = png(64, 64, RED);
  // The first is a well-formed picture, refused for its 2100 x 2100 pixels; the others are cut
  // short, garbage, garbage behind the opening bytes of a JPEG, endless, absent, or SVG.
  for (const Answer& answer :
       {png(2100, 2100, RED), Answer::text(whole.body.substr(0, 40)), Answer::garbage(),
        Answer::text("\xff\xd8" + Answer::garbage().body), Answer::endless(), Answer::failure(404),
        Answer::text("<svg xmlns='http://www.w3.org/2000/svg'><rect width='99' height='99'/></svg>")}) {
    server.script("/dir/p", answer);
    EXPECT_EQ(loadBody("<img src='p' width='50' height='50'>"), "complete");
    EXPECT_EQ(pixel(10, 25), WHITE);
  }
}

// Unbounded, each of these would overflow the stack, exhaust the memory or take hours.
TEST_F(WebViewTest, APageThatIsTooMuchWorkIsAnError) {
  // The first two nest deeply because nothing closes their tags. In the third no p exists, so a
  // matcher that backtracks would try every way of fitting the selector's twelve div steps before
  // giving up: for the innermost of 23, 705,432 choices of 11 among its 22 ancestors.
  for (const std::string& body :
       {repeated("<div>", 20'000), repeated("<div style='float:left; text-align:center'>x", 200),
        "<style>p " + repeated("div ", 12) + "{color:red}</style>" + repeated("<div>", 23) +
            repeated("<b></b>", 500)}) {
    EXPECT_EQ(loadBody(body), "error") << body.substr(0, 50);
  }
}

TEST_F(WebViewTest, SurvivesAnyMarkup) {
  // Picked by hand: tags and comments cut off midway, spans of two billion cells, nesting 300
  // deep, and style rules that are malformed or refer to themselves.
  std::vector<std::string> pages{"",
                                 "<",
                                 "<a href=\"",
                                 "</p></table><!--",
                                 Answer::garbage().body,
                                 "<table><tr><td colspan=2000000000 rowspan=2000000000>x",
                                 repeated("<table><tr><td>x", 300),
                                 repeated("<b><i><p>x</b>", 300),
                                 "<style>*{display:table-cell !important}</style>",
                                 "<style>@media ({p{}}</style>",
                                 "<img style='--a:v&#97;r(--a); width:v&#97;r(--a)'>",
                                 "<style>p::after{a:va/**/r(a); width:va/**/r(a)}</style><p>",
                                 "<table><svg><select><title><select><td>"};
  const std::vector<std::string> tags{
      "div",  "table", "tr",    "td",  "a", "b", "li", "ol", "p", "br", "img src=/pictures/mark.png",
      "body", "title", "style", "base"};
  const std::vector<std::string> styles{"float:left",
                                        "position:absolute",
                                        "position:fixed",
                                        "overflow:hidden",
                                        "display:table-cell",
                                        "display:table",
                                        "display:table-row",
                                        "display:inline-block",
                                        "display:inline",
                                        "display:list-item",
                                        "display:none",
                                        "width:0",
                                        "width:99999999999px",
                                        "height:900%",
                                        "margin:-9999999px",
                                        "font-size:99999px",
                                        "font-size:0",
                                        "border:99999px solid red",
                                        "border-radius:99999px",
                                        "background:red url(/pictures/mark.png)",
                                        "background-size:0 0",
                                        "background-size:cover",
                                        "{(\"",
                                        "z-index:-1"};
  // Left at its default seed, so a run of the same build makes the same pages and a failure can be
  // repeated.
  std::mt19937 random;
  const auto any = [&](const auto& list) { return list[random() % list.size()]; };
  // Fills the 13 pages above up to 150. Each new page has 25 pieces, on average two opening tags
  // to one closing, so elements are left open and closed out of order.
  while (pages.size() < 150) {
    std::string& page = pages.emplace_back();
    for (int i = 0; i < 25; ++i) {
      page += random() % 3 ? "<" + any(tags) + " style='" + any(styles) + ";" + any(styles) + "'>あ x"
                           : "</" + any(tags) + ">";
    }
  }
  for (const std::string& page : pages) {
    // Exactly one event must come: silence fails, and so would both together. Rendering and
    // tapping afterwards put the painting and hit testing of the odd layout to work too.
    EXPECT_THAT(load(Answer::text(page)), testing::AnyOf("complete", "error")) << page;
    headless.render();
    headless.tap({120, 220});
  }
  // An ordinary page must still load and paint in the same view after all of these.
  loadBody("<div style='height:50px; background:#f00'>");
  EXPECT_EQ(pixel(10, 10), RED);
}

}  // namespace
}  // namespace rt
