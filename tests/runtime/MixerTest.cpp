/*
 * Checks the mixer against sound decoded separately: pull asks for the next stretch of mixed
 * output, decode reads a stretch of a sound through its own stream, and difference measures how
 * far the two part. Pulling moves the playing channels on, so the sizes of earlier pulls decide
 * which source samples a later comparison must name. Tests about time step or wait on the headless
 * world's loop instead, which is also where completions are delivered. Letting go of the handle
 * that play returns ends the sound, so tests hold handles that they never read.
 */
#include "runtime/sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace rt {
namespace {

using Samples = std::vector<StereoSample>;

class MixerTest : public testing::Test {
 protected:
  Samples pull(std::int64_t count) {
    Samples out(static_cast<std::size_t>(count));
    mixer.mix(out);
    return out;
  }

  static Samples decode(const Sound& sound, std::int64_t from, std::int64_t count) {
    Samples out(static_cast<std::size_t>(count));
    SoundStream(sound).read(from, out);
    return out;
  }

  // The index runs over heard alone, so source must be at least as long.
  static float difference(std::span<const StereoSample> heard, std::span<const StereoSample> source,
                          float gain = 1) {
    float worst = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      worst = std::max({worst, std::abs(heard[i].left - source[i].left * gain),
                        std::abs(heard[i].right - source[i].right * gain)});
    }
    return worst;
  }
  // A gain of 0 wipes out the source term, which leaves the largest absolute sample of either
  // side.
  static float peak(std::span<const StereoSample> heard) { return difference(heard, heard, 0); }

  TemporaryFolder storage;
  // Takes the path of storage, which must therefore be declared first; the members below reach
  // into this world in turn.
  Headless world{programFolder(), storage.path()};
  Mixer& mixer = world.runtime.mixer;
  std::shared_ptr<const Sound> music = mixer.load("BGM_SOTO_4");
  std::shared_ptr<const Sound> clock = mixer.load("SE_TICK");
};

TEST_F(MixerTest, AddsChannelsAtTheirVolumesAndNeverExceedsFullScale) {
  const auto first = mixer.play(music, {.volume = 1.5});
  const auto second = mixer.play(music, {.volume = 0.25});
  const Samples source = decode(*music, 0, 20000);
  // Near silence would pass the comparison below whatever the mixer did. The expected gain is the
  // sum of both volumes, 1.5 + 0.25 = 1.75.
  ASSERT_GT(peak(source), 0.02F);
  EXPECT_LT(difference(pull(20000), source, 1.75F), 1e-5F);

  const auto blast = mixer.play(music, {.volume = 500});
  EXPECT_EQ(peak(pull(20000)), 1.0F);
}

TEST_F(MixerTest, RepeatsWithoutLosingASample) {
  // Rounding the length down to 100 ms before going back a second gives a start that falls on a
  // whole sample, between 1000 and 1100 ms before the end.
  const double startMs = std::floor(music->lengthMs() / 100) * 100 - 1000;
  const auto start = static_cast<std::int64_t>(startMs) * SAMPLE_RATE / 1000;
  const auto channel = mixer.play(music, {.startMs = startMs, .plays = 2});
  pull(music->sampleCount() - start - 1000);

  // The pull above stopped 1000 samples short of the end, so the next 10000 are those 1000 and
  // then the first 9000 of the sound: the second play begins at zero, not at startMs.
  Samples source = decode(*music, music->sampleCount() - 1000, 1000);
  std::ranges::copy(decode(*music, 0, 9000), std::back_inserter(source));
  EXPECT_LT(difference(pull(10000), source), 1e-5F);
}

TEST_F(MixerTest, GlidesInAndOutInTheMiddleOfASound) {
  auto channel = mixer.play(music, {.startMs = 50000});
  const Samples source = decode(*music, 50 * SAMPLE_RATE, 2000);
  EXPECT_LT(peak(pull(10)), peak(std::span(source).first(10)) / 20);
  pull(990);

  channel.reset();
  // 10 + 990 samples have been pulled, so the source goes on at 1000. Right after the release the
  // output must still be close to full volume, and 310 samples after it there must be silence.
  EXPECT_LT(difference(pull(10), std::span(source).subspan(1000)), peak(source) / 20);
  pull(300);
  EXPECT_EQ(peak(pull(1000)), 0);
}

TEST_F(MixerTest, FollowsTheLoopWithoutADeviceAndReportsEachPlay) {
  world.runtime.loop.setFrameRate(0);
  world.wait(60000);
  world.runtime.loop.setFrameRate(24);

  int completions = 0;
  const auto channel = mixer.play(clock, {.startMs = 500, .plays = 3}, [&] { ++completions; });
  world.wait(1000);
  // 500 ms of start plus 1000 ms of waiting; the tolerance of 45 ms is a little more than one
  // frame at 24 a second, about 42 ms.
  EXPECT_NEAR(channel->positionMs(), 1500, 45);
  EXPECT_EQ(completions, 0);
  world.wait(1000);
  EXPECT_NEAR(channel->positionMs(), 500, 45);
  EXPECT_EQ(completions, 1);
  world.wait(10000);
  EXPECT_EQ(completions, 3);
}

TEST_F(MixerTest, ACompletionWaitsForTheLoopAndIsCancelledByAStop) {
  mixer.setDeviceAttached(true);
  std::string events;
  std::shared_ptr<Channel> first, second;
  // The callback lets go of its own channel and of the other while both have finished plays to
  // report. Neither the second play of this channel nor the other channel may be heard of
  // afterwards.
  first = mixer.play(clock, {.plays = 2}, [&] {
    events += "first";
    first.reset();
    second.reset();
  });
  second = mixer.play(clock, {}, [&] { events += "second"; });
  pull(2 * clock->sampleCount());
  EXPECT_EQ(events, "");
  world.step();
  EXPECT_EQ(events, "first");

  const auto third = mixer.play(clock, {}, [&] { events += "third"; });
  pull(clock->sampleCount());
  const auto fourth = mixer.play(music);
  mixer.stopAll();
  world.step();
  EXPECT_EQ(events, "first");
  EXPECT_EQ(peak(pull(10000)), 0);
}

TEST_F(MixerTest, IsSteeredFromTheLoopWhileAnotherThreadPulls) {
  mixer.setDeviceAttached(true);
  // Declared after everything it uses, so that leaving the test stops and joins the thread while
  // the fixture is still whole.
  const std::jthread device([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      pull(512);
      std::this_thread::yield();
    }
  });
  for (int round = 0; round < 20; ++round) {
    bool completed = false;
    // Let go at the end of each round, so a channel is also stopped while the other thread may be
    // mixing it.
    const auto cutShort = mixer.play(music, {.startMs = round * 1000.0});
    const auto channel = mixer.play(mixer.load("SE_TAP"), {}, [&] { completed = true; });
    while (!completed) {
      cutShort->setVolume(world.runtime.random());
      world.step();
    }
  }
}

TEST_F(MixerTest, AMissingOrDamagedFileGivesNoSound) {
  const std::string whole = readFile(programFolder() + "/assets/sound/SE_TAP.ogg").value();
  writeFile(storage.path() + "/empty.ogg", "");
  writeFile(storage.path() + "/text.ogg", std::string(9000, 'x'));
  writeFile(storage.path() + "/cut.ogg", whole.substr(0, 2000));
  const Mixer broken(world.runtime.loop, storage.path());
  for (const char* name : {"missing", "empty", "text", "cut"}) EXPECT_EQ(broken.load(name), nullptr) << name;
}

}  // namespace
}  // namespace rt
