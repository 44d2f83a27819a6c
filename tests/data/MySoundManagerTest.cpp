/*
 * Plays tracks and effects through the manager and measures the samples that the mixer puts out.
 * Each frame mixes 50 ms and then steps the loop, so sound and timers advance together and every
 * measurement costs time that the next expected position has to include. A measurement compares
 * the output with the asset itself, which catches a wrong track or position as well as a wrong
 * volume.
 */
#include "data/MySoundManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace quonta {
namespace {

using Samples = std::vector<rt::StereoSample>;

constexpr int FRAME_MS = 50;
// Must stay above GLIDE_SAMPLES, or a frame has nothing left to measure.
constexpr int FRAME_SAMPLES = rt::SAMPLE_RATE * FRAME_MS / 1000;
// The mixer glides to a new volume; measuring starts once it has arrived.
constexpr int GLIDE_SAMPLES = 700;
// The quietest effect has a volume of 1/32, about 0.031, so this tolerance still tells its
// presence from its absence.
constexpr double CLOSE = 0.01;

constexpr auto THEME = "BGM_SOTO_4";
constexpr auto OTHER = "BGM_SOTO_1";

MATCHER(IsNear, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) < CLOSE; }

auto areLevels(const std::vector<double>& levels) { return testing::Pointwise(IsNear(), levels); }

/// Plays the sound card's part, and judges the manager by what comes out of the mixer.
class MySoundManagerTest : public testing::Test {
 protected:
  // The frame rate makes one step of the loop as long as one mixed frame; otherwise fades and
  // positions would drift apart.
  MySoundManagerTest() {
    world.runtime.loop.setFrameRate(1000.0 / FRAME_MS);
    mixer.setDeviceAttached(true);
    sm.addBGM("theme", THEME, 0, 30000, 0.8);
    sm.addBGM("other", OTHER, 0, 30000, 1.5);
    // Each effect is the theme at a volume that is a power of two, so a sum tells which ones sound.
    for (int i = 0; i < 6; ++i)
      sm.addSE(std::string(1, static_cast<char>('a' + i)), THEME, 0, 1, (1 << i) / 32.0);
  }

  // Mixing comes before the step, so a sound just started is heard from its first sample, before
  // the manager's timers can change its volume.
  Samples frame() {
    Samples out(FRAME_SAMPLES);
    mixer.mix(out);
    world.step();
    return out;
  }
  // Rounds up to whole frames of 50 ms.
  void pass(int ms) {
    for (; ms > 0; ms -= FRAME_MS) frame();
  }

  /// Listens for one frame: how loud `asset` is, which must be at `positionMs` and all there is to hear.
  double level(const char* asset, int positionMs) {
    Samples source(FRAME_SAMPLES);
    // Reads the asset through a stream of its own, which leaves the playing one where it is. The
    // product is formed in 64 bits, since milliseconds times the sample rate soon exceed an int.
    rt::SoundStream(*mixer.load(asset)).read(std::int64_t{positionMs} * rt::SAMPLE_RATE / 1000, source);
    const Samples heard = frame();
    double shared = 0, sourceEnergy = 0, heardEnergy = 0;
    for (int i = GLIDE_SAMPLES; i < FRAME_SAMPLES; ++i) {
      shared += double{heard[i].left} * source[i].left;
      sourceEnergy += double{source[i].left} * source[i].left;
      heardEnergy += double{heard[i].left} * heard[i].left;
    }
    // This is the factor that fits the source best to what was heard. The root of the energy ratio
    // equals it only if the output is nothing but the scaled source; a second sound or a shifted
    // position drives the two apart. The asset must not be silent in this stretch, or the division
    // is by zero.
    const double gain = shared / sourceEnergy;
    EXPECT_NEAR(std::sqrt(heardEnergy / sourceEnergy), gain, CLOSE)
        << "not " << asset << " at " << positionMs;
    return gain;
  }

  /// The levels in the second half of each of the next 100 ms slots, when the frame has set them.
  std::vector<double> slotLevels(const char* asset, int positionMs, int slots) {
    std::vector<double> levels;
    for (int slot = 0; slot < slots; ++slot) {
      // The unmeasured first half lets the loop set the slot's volume. From position 500, the
      // third slot is measured at 500 + 200 + 50 = 750 ms.
      frame();
      levels.push_back(level(asset, positionMs + slot * 100 + FRAME_MS));
    }
    return levels;
  }

  bool silent() {
    const Samples heard = frame();
    return std::all_of(heard.begin() + GLIDE_SAMPLES, heard.end(),
                       [](auto sample) { return sample.left == 0; });
  }

  /// Which of the effects a to f, all started just now, are sounding.
  std::string soundingEffects() {
    // The effects b to f add up to 62/32 = 1.9375; times 32 that is binary 111110, which reads
    // back as "bcdef".
    const long bits = std::lround(level(THEME, 0) * 32);
    std::string names;
    for (int i = 0; i < 6; ++i) {
      if (bits >> i & 1) names += static_cast<char>('a' + i);
    }
    return names;
  }
  void playEffects(std::string_view names) {
    for (const char name : names) sm.playSE(std::string(1, name));
  }

  void suspend() {
    chudanFlg = true;
    sm.chudanBGM();
    sm.chudanSEAll();
  }
  // The flag has to fall first, because the manager drops replay calls while it is set.
  void resume() {
    chudanFlg = false;
    sm.rePlayBGM();
    sm.rePlaySEAll();
  }

  // The order of these members matters: each is built from the ones above it, and the manager goes
  // first at the end, while loop, mixer and flag still exist.
  rt::TemporaryFolder storage;
  rt::Headless world{rt::programFolder(), storage.path()};
  rt::Mixer& mixer = world.runtime.mixer;
  bool chudanFlg = false;
  MySoundManager sm{world.runtime.loop, mixer, chudanFlg};
};

TEST_F(MySoundManagerTest, OneTrackSoundsAtATimeAndAskingForItAgainDoesNotRestartIt) {
  sm.playBGM("theme");
  pass(500);
  // The running track, an empty name, an unknown one and the name of an effect must all leave the
  // track playing on at 500 ms.
  for (const char* name : {"theme", "", "unknown", "a"}) sm.playBGM(name);
  EXPECT_NEAR(level(THEME, 500), 0.8, CLOSE);
  sm.playBGM("other");
  EXPECT_NEAR(level(OTHER, 0), 1.5, CLOSE);
  sm.stopBGM();
  EXPECT_TRUE(silent());
  EXPECT_EQ(sm.nowBGM(), "");
}

// The volume of 1.5 is reached in ten steps of 0.15, one for every 100 ms of the fade.
TEST_F(MySoundManagerTest, FadesInByTenthsFromSilence) {
  sm.playFadeBGM("other", 1000);
  EXPECT_TRUE(silent());
  EXPECT_NEAR(level(OTHER, 50), 0.15, CLOSE);
  EXPECT_THAT(slotLevels(OTHER, 100, 10), areLevels({0.3, 0.45, 0.6, 0.75, 0.9, 1.05, 1.2, 1.35, 1.5, 1.5}));
}

TEST_F(MySoundManagerTest, AFadeOutRunsToItsEndEvenIfTheTrackIsAskedForAgain) {
  sm.playBGM("theme");
  pass(500);
  sm.stopFadeBGM(800);
  EXPECT_THAT(slotLevels(THEME, 500, 3), areLevels({0.7, 0.6, 0.5}));
  // This call falls into the fade and is dropped: the next level is 0.4 at 800 ms, neither a
  // return to 0.8 nor a restart at 0.
  sm.playBGM("theme");
  EXPECT_THAT(slotLevels(THEME, 800, 5), areLevels({0.4, 0.3, 0.2, 0.1, 0}));
  EXPECT_EQ(sm.nowBGM(), "");
  sm.playBGM("theme");
  EXPECT_NEAR(level(THEME, 0), 0.8, CLOSE);
}

// With 99 ms there is no whole slot to divide, so the first slot goes straight to the full volume,
// or to silence.
TEST_F(MySoundManagerTest, AFadeShorterThanASlotEndsAtTheFirstSlot) {
  sm.playFadeBGM("theme", 99);
  EXPECT_TRUE(silent());
  EXPECT_NEAR(level(THEME, 50), 0.8, CLOSE);
  sm.stopFadeBGM(99);
  frame();
  EXPECT_TRUE(silent());
}

TEST_F(MySoundManagerTest, MutedSoundsPlayOnSilentlyAndEachGroupHasItsOwnSwitch) {
  sm.volOffBGM();
  sm.playFadeBGM("theme", 1000);
  sm.playSE("f");
  // Track and effect use the same asset, so the level of 1 is the effect alone; an audible track
  // would add to it.
  EXPECT_NEAR(level(THEME, 0), 1, CLOSE);
  sm.volOffSE();
  EXPECT_TRUE(silent());
  pass(200);
  sm.volOnBGM();
  // The fade in does not resume when the sound returns: at 300 ms the track has its full 0.8 at
  // once. With the effect it makes 1.8.
  EXPECT_THAT(slotLevels(THEME, 300, 2), areLevels({0.8, 0.8}));
  sm.volOnSE();
  EXPECT_NEAR(level(THEME, 500), 1.8, CLOSE);
}

// The fade has to end the track even while muted. The second playBGM then starts at 0, and 1,000
// ms later the track stands at 1,000 with its full volume.
TEST_F(MySoundManagerTest, AMutedFadeOutDoesNotSilenceTheNextScene) {
  sm.playBGM("theme");
  sm.volOffBGM();
  sm.stopFadeBGM(600);
  pass(2000);
  sm.playBGM("theme");
  sm.volOnBGM();
  pass(1000);
  EXPECT_NEAR(level(THEME, 1000), 0.8, CLOSE);
}

TEST_F(MySoundManagerTest, ASuspensionKeepsPositionsAndTheFadeAndDropsCalls) {
  sm.playFadeBGM("theme", 1000);
  sm.playSE("f");
  pass(400);
  suspend();
  // A repeated suspension must not lose the positions that the first one kept.
  suspend();
  sm.playBGM("other");
  sm.stopBGM();
  sm.stopFadeBGM(100);
  sm.playSE("e");
  sm.stopSE("f");
  sm.stopSEAll();
  sm.volOffBGM();
  sm.volOffSE();
  sm.no_play_del_all();
  sm.rePlayBGM();
  sm.rePlaySEAll();
  EXPECT_TRUE(silent());
  pass(3000);

  resume();
  // The 3,000 ms of silence do not count. The fade goes on at 0.4 of 0.8, which is 0.32, and the
  // effect adds 1.
  EXPECT_NEAR(level(THEME, 400), 1.32, CLOSE);
  EXPECT_NEAR(level(THEME, 450), 1.4, CLOSE);
  EXPECT_THAT(slotLevels(THEME, 500, 6), areLevels({1.48, 1.56, 1.64, 1.72, 1.8, 1.8}));
}

TEST_F(MySoundManagerTest, AnEffectRestartsInsteadOfOverlappingItself) {
  sm.playSE("f");
  pass(300);
  sm.playSE("f");
  EXPECT_NEAR(level(THEME, 0), 1, CLOSE);
}

// Five effects may sound at once, and a restart makes an effect the newest. In "abcdeaf" the
// second a renews itself, so f silences b and not a.
TEST_F(MySoundManagerTest, ASixthEffectSilencesTheOneStartedLongestAgo) {
  const std::pair<const char*, const char*> cases[] = {{"abcde", "abcde"},
                                                       {"abcdef", "bcdef"},
                                                       {"abcdefa", "acdef"},
                                                       {"abcdeaf", "acdef"},
                                                       {"fedcba", "abcde"}};
  for (const auto& [played, sounding] : cases) {
    sm.stopSEAll();
    playEffects(played);
    EXPECT_EQ(soundingEffects(), sounding) << played;
  }
}

// The second play begins at 2,000 ms and makes the clock newer than a, so e pushes out a. At 2,200
// ms the tick is at 200 ms of that play, and by 4,200 ms both plays are over.
TEST_F(MySoundManagerTest, ARepeatingEffectRenewsItsPlaceInTheCacheAndEndsAfterItsPlays) {
  sm.addSE("clock", "SE_TICK", 0, 2, 0.6);
  sm.playSE("clock");
  playEffects("abcd");
  pass(2100);
  sm.playSE("e");
  EXPECT_FALSE(sm.findSE("a")->loaded());
  for (const char* name : {"b", "c", "d", "e"}) sm.stopSE(name);
  pass(100);
  EXPECT_NEAR(level("SE_TICK", 200), 0.6, CLOSE);
  pass(1950);
  EXPECT_TRUE(silent());
}

TEST_F(MySoundManagerTest, ASceneChangeReleasesOnlyWhatIsNotSounding) {
  sm.addSE("tap", "SE_TAP", 0, 1, 1);
  sm.playSE("tap");
  sm.playSE("f");
  sm.playBGM("theme");
  pass(1000);
  sm.chudanBGM();
  EXPECT_TRUE(sm.findSE("tap")->loaded());
  sm.no_play_del_all();
  EXPECT_FALSE(sm.findSE("tap")->loaded());
  sm.rePlayBGM();
  // The level is 1 and not 1.8: the effect plays on, but the track was paused during the release
  // and does not come back.
  EXPECT_NEAR(level(THEME, 1000), 1, CLOSE);
}

// The volume of 3.0 is cut to 2.5, and a play count of 0 still sounds. The second "loud" is
// ignored, and the empty name and the lost file add no sound.
TEST_F(MySoundManagerTest, RegistrationIsBoundedAndTheFirstOneStays) {
  sm.addSE("loud", OTHER, 1000, 0, 3.0);
  sm.addSE("loud", THEME, 0, 1, 1);
  sm.addSE("", THEME, 0, 1, 1);
  sm.addSE("lost", "NO_SUCH_FILE", 0, 1, 1);
  for (const char* name : {"loud", "", "lost"}) sm.playSE(name);
  EXPECT_NEAR(level(OTHER, 1000), 2.5, CLOSE);
}

// The volume runs straight between anchors: from 1 to 0.2 over 400 ms is 0.2 a slot. The -5 is
// raised to 0, so 500 ms gives 0.1, where an unbounded line would be at -2.4.
TEST_F(MySoundManagerTest, AnEnvelopeRunsBetweenItsAnchorsUntilItIsReset) {
  sm.startVolSE("f", 1);
  sm.insertVolSE("f", 400, 0.2);
  sm.insertVolSE("f", 600, -5);
  sm.endVolSE("f", 0);
  sm.playSE("f");
  EXPECT_THAT(slotLevels(THEME, 0, 7), areLevels({0.8, 0.6, 0.4, 0.2, 0.1, 0, 0}));
  sm.resetSE("f");
  sm.playSE("f");
  EXPECT_THAT(slotLevels(THEME, 0, 2), areLevels({1, 1}));
}

// A rise over 400 ms takes four slots of 0.25 each.
TEST_F(MySoundManagerTest, ALoopFadeRisesFromSilenceAndClearingEndsTheTrack) {
  sm.addBGM("short", "SE_SUZU_DOOR", 0, 1, 1);
  sm.setLoopFedeBGM("short", 400);
  sm.playBGM("short");
  EXPECT_THAT(slotLevels("SE_SUZU_DOOR", 0, 5), areLevels({0.25, 0.5, 0.75, 1, 1}));
  sm.clearBGM("short");
  EXPECT_TRUE(silent());
  EXPECT_EQ(sm.nowBGM(), "");
}

}  // namespace
}  // namespace quonta
