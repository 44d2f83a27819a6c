/*
 * Checks the sound files themselves and then how the running app plays them. The Recordings tests
 * decode what SoundMaster registers and measure it at the volume of its entry. The SoundInTheApp
 * tests draw samples from the mixer with listen, which moves the sound on by a quarter of a
 * second, so the order of playing and listening matters.
 */
#include "data/SoundMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "data/MySqlLite.h"
#include "frame/ButtonManager.h"
#include "frame/MyMove.h"
#include "support/App.h"

namespace quonta {
namespace {

using Samples = std::vector<rt::StereoSample>;

// Ends with a slash, because the asset name is appended directly.
const std::string LIBRARY = rt::programFolder() + "/assets/sound/";

// Reads the whole recording into memory, one element for each pair of left and right samples.
Samples decode(const std::string& asset) {
  const rt::Sound sound(LIBRARY + asset + ".ogg");
  Samples samples(static_cast<std::size_t>(sound.sampleCount()));
  rt::SoundStream(sound).read(0, samples);
  return samples;
}

// The largest deviation from zero in either channel: a single sample of 0.2 and -0.5 gives 0.5. An
// empty span gives 0.
double peak(std::span<const rt::StereoSample> samples) {
  float peak = 0;
  for (const auto [left, right] : samples) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

TEST(Recordings, EveryEffectIsAudibleUnclippedAndStartsAndEndsAtRest) {
  for (const auto& entry : SoundMaster::effects()) {
    SCOPED_TRACE(entry.name);
    const Samples samples = decode(std::string(entry.asset()));
    // Judged as it is heard, after the entry's volume: a peak of 0.5 at volume 0.4 counts as 0.2
    // and passes both limits.
    EXPECT_GT(peak(samples) * entry.volume, 0.1);
    EXPECT_LT(peak(samples) * entry.volume, 0.8);
    // A recording that began or ended away from zero would jump from or to silence, which is heard
    // as a click.
    EXPECT_LT(std::abs(samples.front().left), 0.002);
    EXPECT_LT(std::abs(samples.back().left), 0.002);
  }
}

TEST(Recordings, EveryPieceIsLongUnclippedAndRunsIntoItsOwnStart) {
  for (const auto& entry : SoundMaster::music()) {
    SCOPED_TRACE(entry.name);
    const Samples samples = decode(std::string(entry.asset()));
    // More than 45 seconds of sound.
    EXPECT_GT(samples.size(), 45U * rt::SAMPLE_RATE);
    EXPECT_GT(peak(samples) * entry.volume, 0.1);
    EXPECT_LT(peak(samples) * entry.volume, 0.6);
    // When the piece repeats, its last sample is followed by its first, so a larger gap between
    // them would click at each repetition.
    EXPECT_NEAR(samples.back().left, samples.front().left, 0.005);
    EXPECT_NEAR(samples.back().right, samples.front().right, 0.005);
  }
}

TEST(Recordings, ThePackageHoldsExactlyWhatIsRegistered) {
  // Sets, because several names may share one recording. Comparing them fails both for a
  // registered asset without a file and for a file that no entry uses.
  std::set<std::string> registered, packaged;
  for (const auto group : {SoundMaster::effects(), SoundMaster::music()}) {
    for (const auto& entry : group) registered.emplace(entry.asset());
  }
  for (const auto& file : std::filesystem::directory_iterator(LIBRARY)) packaged.insert(file.path().stem());
  EXPECT_EQ(packaged, registered);
}

class SoundInTheApp : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
    app.runtime().mixer.setDeviceAttached(true);
    // Starts each test from silence, so that listen hears what the test itself plays.
    sounds.stopBGM();
  }

  /// The peak of the next quarter of a second, once what was stopped has died away.
  double listen() {
    Samples samples(rt::SAMPLE_RATE / 4);
    app.runtime().mixer.mix(samples);
    return peak(std::span(samples).subspan(1000));
  }

  test::App app;
  // Refers into app, so it has to be declared after it: members are initialized in the order of
  // declaration.
  SoundMaster& sounds = *app.main().soundMaster;
};

TEST_F(SoundInTheApp, LeavingSilencesAndReturningResumesUnlessItWasLong) {
  sounds.playBGM("BGM_SOTO_4");
  app.runtime().deactivate();
  EXPECT_EQ(listen(), 0);
  app.runtime().activate();
  EXPECT_GT(listen(), 0);

  sounds.playSE("SE_WRITE");
  // After 900 seconds away, unlike after the short absence above, neither the effect nor the music
  // goes on, and no piece counts as current.
  app.leaveFor(900);
  EXPECT_EQ(listen(), 0);
  EXPECT_EQ(sounds.sm.nowBGM(), "");
}

TEST_F(SoundInTheApp, NamesThatShareARecordingSoundTogether) {
  sounds.playSE("SE_HAND_MOVE1");
  const double one = listen();
  // Started again from its beginning together with the second name, so both copies of the
  // recording run in step and their peaks add up. A single peak of 0.3 gives 0.6, while 0.7 is
  // held at the mixer's limit of 1.
  sounds.playSE("SE_HAND_MOVE1");
  sounds.playSE("SE_HAND_MOVE2");
  EXPECT_NEAR(listen(), std::min(1.0, 2 * one), 1e-4);
}

TEST_F(SoundInTheApp, AFallSoundsEachOfItsBounces) {
  MyMove move;
  // The given name is only a stem: the bounces play it with _1 to _4 appended. The 16 frames below
  // are enough for all four.
  move.moveSetGravity(app.main().add<rt::Clip>(), 0, 100, "SE_WOOD_HIT");
  for (int frame = 0; frame < 16; ++frame) move.play_loop();
  for (const char* name : {"SE_WOOD_HIT_1", "SE_WOOD_HIT_2", "SE_WOOD_HIT_3", "SE_WOOD_HIT_4"}) {
    EXPECT_TRUE(sounds.sm.findSE(name)->playFlg()) << name;
  }
}

TEST_F(SoundInTheApp, AButtonSoundsAfterItsActionSoThatLeavingASceneDoesNotCutIt) {
  auto& button = app.main().add<rt::Clip>();
  auto& face = button.add<rt::Bitmap>(app.runtime().library.picture("scrollDummyBmp"));
  // Makes the picture 100 units wide, whatever its own width is.
  face.setScale(100 / face.width());
  button.setPosition({300, 300});
  // The action stops all effects. A button sound started before it would be cut off, so hearing
  // one proves the order.
  app.main().buttonManager->addEventListenerDownUp(button, [&] { sounds.stopSEAll(); });
  // A new button refuses a press within its first 100 milliseconds.
  app.wait(200);
  app.headless().tap({300, 300});
  EXPECT_GT(listen(), 0);
}

TEST_F(SoundInTheApp, TheSavedMuteKeySilencesBothGroups) {
  app.main().so->data["soundNg"] = 1;
  // Changing the saved key takes effect when muteSet is called.
  sounds.muteSet();
  sounds.playBGM("BGM_SOTO_4");
  sounds.playSE("SE_WRITE");
  EXPECT_EQ(listen(), 0);
  app.main().so->data["soundNg"] = 0;
  sounds.muteSet();
  // Nothing was played anew, so muting silences running sounds without stopping them.
  EXPECT_GT(listen(), 0);
}

}  // namespace
}  // namespace quonta
