// The save store as the running game uses it.

#include <gmock/gmock.h>

#include <filesystem>

#include "data/ErrorNotice.h"
#include "data/MySqlLite.h"
#include "data/SqlConnection.h"
#include "runtime/display/TextField.h"
#include "support/App.h"

namespace quonta::test {
namespace {

namespace fs = std::filesystem;

rt::Clip& noticeOf(App& app) { return app.main().child(ErrorNotice::NAME); }

// The key is flushed before the title opens, because the backup made at that scene change is what
// the player gets back.
TEST(SaveInGame, PlayerRestoresTheBackupOfTheLastSceneChangeFromTheNotice) {
  App app(rt::DeviceKind::ANDROID);
  app.main().so->data["k"] = "kept";
  app.main().so->flush();
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  EXPECT_EQ(app.main().find(ErrorNotice::NAME), nullptr);
  // The game must be closed before its database is overwritten, or the running store could still
  // write to it.
  app.quit();

  const fs::path database = app.storageDir() + "/quonDB.db";
  rt::writeFile(database, "no database");
  // The damaged file is dated later than the backup, so the backup is the older of the two and the
  // choice is left to the player.
  last_write_time(database, last_write_time(database) + std::chrono::hours(1));
  app.launch();
  for (int frame = 0; frame < 40; ++frame) {
    app.step();
    // For 40 frames the notice has to be the topmost target at this point, so that no tap reaches
    // the game beneath.
    ASSERT_TRUE(noticeOf(app).contains(app.runtime().stage.targetAt({320, 1000}))) << frame;
  }
  const rt::Clip& button = noticeOf(app).child("_errBtn");
  EXPECT_GT(button.globalBounds().y, noticeOf(app).field("_messageTxt").globalBounds().bottom());
  EXPECT_LT(button.globalBounds().bottom(), noticeOf(app).child("_emblemMC").globalBounds().y);

  app.tap(button);
  EXPECT_THAT(noticeOf(app).field("_messageTxt").text(), testing::HasSubstr("復旧に成功しました"));
  EXPECT_FALSE(noticeOf(app).child("_errBtn").visible);
  EXPECT_NEAR(noticeOf(app).globalBounds().y, app.main().displayArea().y, 1);
  // Only a new run proves that the restored data is in the database file and not just in memory.
  app.restart();
  EXPECT_EQ(app.main().so->data["k"], "kept");
}

// Nothing is flushed here by hand: the suspension alone has to write the time.
TEST(SaveInGame, SuspensionSavesItsTime) {
  App app;
  const auto now = app.runtime().loop.unixSeconds();
  app.runtime().deactivate();
  app.restart();
  EXPECT_EQ(app.main().so->data["lastAppData"].toInt64(), now);
}

// The count starts at 0 in each run, so the 0 after the restart means that no second prompt came.
// On iOS this takes a saved mark; on Android neither run prompts.
TEST(SaveInGame, PushPromptComesOncePerInstallAndNeverOnAndroid) {
  for (const auto& [kind, prompts] : {std::pair{rt::DeviceKind::IOS, 1}, {rt::DeviceKind::ANDROID, 0}}) {
    App app(kind);
    app.main().sceneController->push_display();
    EXPECT_EQ(app.main().sceneController->pushCnt, prompts);
    app.restart();
    app.main().sceneController->push_display();
    EXPECT_EQ(app.main().sceneController->pushCnt, 0);
  }
}

}  // namespace
}  // namespace quonta::test
