/*
 * Tests when the book asks the player for a rating and where each answer leads. A Book is a
 * desktop phone with a chosen number of stages cleared; visit() enters the book scene and reports
 * whether the pop-up appears. The answers are then given through the pop-up's buttons, and the
 * pages opened on the platform are compared.
 */
#include "Phone.h"
#include "ads/AdManager.h"
#include "social/ReviewPop.h"

namespace quonta::test {
namespace {

// Port 1 refuses at once, so review mode lasts until a test ends it.
constexpr const char* REVIEW_PAGE = "http://127.0.0.1:1/api_v1/review.php?app_id=164";

struct Book : Phone {
  explicit Book(int cleared) : Phone(DeviceKind::DESKTOP, {.domain = "127.0.0.1:1"}) {
    clearUpTo(*this, cleared);
  }
  /// Enters the book and says whether the request comes, once any reveals are over.
  bool visit(bool reviewModeOver = true) {
    // Set before the scene changes, so that the book is entered with it; false keeps review mode
    // going.
    main().adManager->checkOKFlg = reviewModeOver;
    main().sceneController->toScene(SceneId::SELECT);
    EXPECT_TRUE(waitForScene(SceneId::SELECT));
    // A pop-up that does not come costs all 240 steps, since its absence can't be told any sooner.
    return headless().stepUntil([this] { return scene().find("reviewPop") != nullptr; }, 240);
  }
  ReviewPop& pop() { return scene().child<ReviewPop>("reviewPop"); }
  rt::Clip& part(const std::string& name) { return pop().child("_dialogMC." + name); }
};

TEST(ReviewPop, WaitsForThreeClearsAndTheEndOfReviewMode) {
  EXPECT_FALSE(Book(2).visit());
  Book book(3);
  // The same three clears are used twice, so the flag alone makes the difference between the two
  // visits.
  EXPECT_FALSE(book.visit(false));
  EXPECT_TRUE(book.visit());
}

TEST(ReviewPop, EveryWayThroughEndsInThanksAndIsTheLast) {
  // Each pair holds the buttons pressed and the pages expected to open: only two presses of yes
  // lead to the page.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> ways{
      {{"_noBtn"}, {}}, {{"_yesBtn", "_noBtn"}, {}}, {{"_yesBtn", "_yesBtn"}, {REVIEW_PAGE}}};
  for (const auto& [presses, pages] : ways) {
    SCOPED_TRACE(testing::PrintToString(presses));
    Book book(3);
    ASSERT_TRUE(book.visit());
    // Lets the pop-up finish opening before the first press.
    book.step(12);
    for (const auto& button : presses) book.press(book.part(button));
    EXPECT_EQ(book.platform().openedUrls, pages);
    EXPECT_EQ(book.part("_txtMC").currentFrame(), 3);
    EXPECT_FALSE(book.part("_yesBtn").visible);
    // In the thanks, the no button is the one left, and it serves to close the pop-up.
    EXPECT_EQ(book.part("_noBtn").x, 320);

    book.press(book.part("_noBtn"));
    EXPECT_FALSE(book.pop().visible);
    // The answer has to outlast the run: the pop-up stays away after a restart, though the three
    // clears still stand.
    book.restart();
    ASSERT_TRUE(book.waitForScene(SceneId::TITLE));
    EXPECT_FALSE(book.visit());
  }
}

}  // namespace
}  // namespace quonta::test
