#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "benchmark/Measure.h"
#include "benchmark/Scenarios.h"
#include "data/Pro.h"
#include "frame/SceneController.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Workers.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace benchmark {

namespace {

using namespace quonta;

struct Frame {
  double milliseconds;
  bool inTransition;
  std::string where;
  /// Where the time went.
  std::string account;
};

using Tally = rt::RasterCache::Tally;

std::string milliseconds(double value) { return std::to_string(std::lround(value)) + " ms"; }

/// What the loop did with art between two tallies.
std::string artWork(const Tally& from, const Tally& to) {
  const auto part = [](const char* what, int count, double ms) {
    return count > 0 ? std::string(", ") + what + " " + std::to_string(count) + " in " + milliseconds(ms)
                     : "";
  };
  return part("measured", to.measuredHere - from.measuredHere, to.measuringMs - from.measuringMs) +
         part("drew", to.drawnHere - from.drawnHere, to.drawingMs - from.drawingMs) +
         part("waited for", to.waitedFor - from.waitedFor, to.waitingMs - from.waitingMs);
}

/// Draws after every frame of the game and notes how long the two took together.
class FrameLog {
 public:
  explicit FrameLog(walkthrough::Game& game)
      : game_(game),
        begin_(game.headless.runtime.loop.frameBegin.connect([this] { begin(); })),
        end_(game.headless.runtime.loop.frameEnd.connect([this] { finish(); })) {}

  std::string stageTag;
  FrameTimes all;
  /// Only those long enough to matter, so that the log does not weigh on the memory it measures.
  std::vector<Frame> slow;

 private:
  static constexpr double SLOW_MS = 5;

  rt::RasterCache& rasters() { return game_.headless.runtime.rasters(); }
  const Tally& tally() { return rasters().tally(); }

  void begin() {
    started_ = processAge();
    rasters().forgetLongest();
    atBegin_ = tally();
  }

  void finish() {
    const double updated = processAge();
    const Tally atRender = tally();
    game_.headless.render();
    const double took = processAge() - started_;
    all.add(took);
    if (took < SLOW_MS) return;
    std::string account = "update " + milliseconds(updated - started_) + artWork(atBegin_, atRender) +
                          "; drawing " + milliseconds(processAge() - updated) + artWork(atRender, tally());
    if (tally().longestMs > 0)
      account += "; longest " + tally().longest + ", " + milliseconds(tally().longestMs);
    const SceneController& scenes = *game_.main.sceneController;
    const auto* stage = dynamic_cast<const GameScene*>(scenes.getStartScene());
    const std::string step =
        stage ? "step " + std::to_string(static_cast<int>(stage->getStageStat())) : "book";
    slow.push_back({took, scenes.isLoading(), stageTag + " " + (scenes.isLoading() ? "transition" : step),
                    std::move(account)});
  }

  walkthrough::Game& game_;
  double started_ = 0;
  Tally atBegin_;
  rt::Subscription begin_, end_;
};

void playRound(walkthrough::Game& game, FrameLog& log, const std::vector<std::string>& tags) {
  walkthrough::Player player(game.headless, game.main);
  // The result sheet is left only once the next stage is open, so that the book opens at its page and shows
  // it unlocked, however many stages lie between.
  bool atResult = false;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    const std::string tag = game.main._tables->getStageTag(stageNo);
    if (!tags.empty() && std::ranges::count(tags, tag) == 0) continue;
    // The tutorial's walkthrough holds for its first clear only.
    if (stageNo == 1 && !game.main.pro->getTutorialFlg()) continue;
    log.stageTag = tag;
    if (stageNo > 1) game.prepareSave(stageNo);
    try {
      if (std::exchange(atResult, true)) player.leaveResult();
      walkthrough::playStage(player, stageNo, walkthrough::readWalkthrough(log.stageTag));
    } catch (const walkthrough::Failure& failure) {
      throw walkthrough::Failure(log.stageTag + ": " + failure.what());
    }
  }
  if (atResult) player.leaveResult();
}

double longest(const std::vector<Frame>& frames, bool inTransition) {
  double most = 0;
  for (const Frame& frame : frames) {
    if (frame.inTransition == inTransition) most = std::max(most, frame.milliseconds);
  }
  return most;
}

}  // namespace

void measureStages(const StageRun& run) {
  const std::string screen =
      "_" + std::to_string(run.device.screenWidth) + "x" + std::to_string(run.device.screenHeight);
  const std::string mode = run.realTime ? "_rt" : "";
  walkthrough::Game game(rt::programFolder(), run.device, rt::Workers::suitableCount());
  if (run.realTime) game.headless.paceInRealTime();
  FrameLog log(game);
  playRound(game, log, run.tags);
  report("frame_p99_ms" + screen + mode, log.all.percentile(0.99));
  report("longest_frame_ms" + screen + mode, longest(log.slow, false));
  report("longest_scene_build_ms" + screen + mode, longest(log.slow, true));
  report("peak_resident_mib" + screen + mode, peakResidentMiB());

  std::ranges::sort(log.slow, std::greater(), &Frame::milliseconds);
  log.slow.resize(std::min<std::size_t>(log.slow.size(), run.listed));
  for (const Frame& frame : log.slow)
    std::cerr << frame.milliseconds << " ms: " << frame.where << " (" << frame.account << ")\n";

  // Each later round's own peak, so that one that reaches no higher than the first shows as such.
  for (int round = 2; round <= run.rounds; ++round) {
    log.all.clear();
    log.slow.clear();
    if (!restartPeak())
      std::cerr << "benchmark: the peak memory of round " << round << " includes those before\n";
    playRound(game, log, run.tags);
    report("peak_resident_mib" + screen + "_round_" + std::to_string(round) + mode, peakResidentMiB());
  }
}

}  // namespace benchmark
