/*
 * Opens and closes the notice in a running app, by its button and by hide(), counting the closing
 * callbacks.
 */
#include "screens/pop/NoAdPop.h"

#include <gtest/gtest.h>

#include "support/App.h"

namespace quonta::test {
namespace {

TEST(NoAdPop, ClosesByItsButtonOrByBeingHiddenAndThenOpensAgain) {
  App app;
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  NoAdPop& notice = app.main().add<NoAdPop>();
  int closings = 0;
  notice.setCallBackFunction([&] { ++closings; });

  notice.popOpen(0, 0);
  app.step(12);
  // Opening a notice that is already open must not move it.
  notice.popOpen(50, 50);
  EXPECT_EQ(notice.position(), rt::Point{});
  app.tap(notice.child("_dialogMC._closeBtn"));
  // Still counts as open while it closes; seven frames later it is gone.
  EXPECT_TRUE(notice.getStat());
  app.step(7);
  EXPECT_FALSE(notice.getStat() || notice.visible);

  notice.popOpen(0, 0);
  notice.hide();
  EXPECT_FALSE(notice.visible);
  notice.popOpen(0, 0);
  EXPECT_TRUE(notice.visible);
  EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace quonta::test
