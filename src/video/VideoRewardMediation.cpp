/*
 * Keeps a pool of ad units supplied with lists from the app server and runs one play at a time
 * from it. One timer fetches the list and another starts due reloads; each stops at its first tick
 * during an interruption, and `_fukki` starts it again. A play goes from `play` through the unit's
 * callbacks to `endPlay`, and the ad manager is told at both ends.
 */
#include "video/VideoRewardMediation.h"

#include <utility>

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "runtime/Runtime.h"
#include "video/Debugger.h"

namespace quonta {
namespace {

constexpr const char* LIST_PATH = "/api_v1/get_reword_ver3.php";
constexpr double MINUTE = 60'000;

void log(const std::string& text) { rt::debugLog("VideoRewardMediation: " + text); }

}  // namespace

VideoRewardMediation::VideoRewardMediation(Main& main, int poolUpdateIntervalMin, int reloadIntervalMin)
    : main_(main),
      poolUpdateIntervalMin_(poolUpdateIntervalMin),
      reloadIntervalMin_(reloadIntervalMin),
      apiHelper_(main) {
  loadList();
  startStoppedTimers();
}

// The panel sits in `main_` and points back here, so it must be cut off before this object goes.
VideoRewardMediation::~VideoRewardMediation() { hideDebugger(); }

void VideoRewardMediation::_fukki() {
  apiHelper_.resume();
  startStoppedTimers();
}

void VideoRewardMediation::startStoppedTimers() {
  keepTicking(adPoolUpdateTimer_, poolUpdateIntervalMin_, &VideoRewardMediation::loadList);
  keepTicking(adReloadTimer_, reloadIntervalMin_, &VideoRewardMediation::reloadUnits);
}

void VideoRewardMediation::keepTicking(rt::Subscription& timer, int minutes,
                                       void (VideoRewardMediation::*tick)()) {
  // A timer that had no tick during the interruption is still active and keeps its rhythm; a
  // cancelled one begins a new full interval. The callback holds `timer` by reference, so it must
  // be a member, not a local.
  if (timer.active()) return;
  timer = rt::runtime().loop.every(minutes * MINUTE, [this, &timer, tick] {
    if (main_.chudanFlg) return timer.cancel();
    (this->*tick)();
  });
}

void VideoRewardMediation::loadList() {
  apiHelper_.load(
      "http://" + main_.domain + LIST_PATH + "?app_id=" + std::to_string(Main::appID),
      [this](const std::string& json) { applyList(json); },
      [](const std::string& description, bool) { log("the ad list did not come: " + description); },
      ApiHelper::WITHOUT_LIMIT);
}

void VideoRewardMediation::applyList(const std::string& json) {
  if (json.empty()) return log("the ad list is empty");
  if (adPool_) {
    adPool_->update(json);
  } else if (!adPool_.emplace(json).hasPool()) {
    // The first list was faulty. The pool object stays with what it could read, so the next list
    // goes through `update`.
    return;
  }
  lastAdPoolUpdatedAt = rt::runtime().loop.unixSeconds();
  adPool_->loggingAdPoolSequence();
}

void VideoRewardMediation::reloadUnits() {
  if (!adPool_) return log("there is no pool to reload");
  adPool_->reloadNotAvailableAdUnits(MAX_AD_RELOAD);
  lastAdReloadedAt = rt::runtime().loop.unixSeconds();
}

bool VideoRewardMediation::play(AdType type, OnAdViewed onAdViewed) {
  if (playing_ || !adPool_) return false;
  const auto unit = adPool_->getReadyAdUnit(type, true);
  const AdUnit::PlayCallbacks callbacks{
      .completionCallback = [this](bool watchedToEnd) { endPlay(watchedToEnd); },
      .leaveAppCallback = [this] { main_.adManager->_videoLeft(); },
      .errorCallback = [this] { endPlay(false); },
  };
  if (!unit || !unit->play(callbacks)) return false;

  log("playing " + unit->describe());
  // The played unit goes behind its equals, so the next play tries the others of its group first.
  adPool_->rotate(type, *unit);
  // This hold keeps the unit alive until `endPlay`, even if a new list drops it from the pool
  // meanwhile.
  playing_ = unit;
  onAdViewed_ = std::move(onAdViewed);
  main_.adManager->_videoStart();
  return true;
}

void VideoRewardMediation::endPlay(bool watched) {
  // The unit is in the middle of its report, and this may be the last hold on it.
  rt::runtime().loop.retire(std::exchange(playing_, nullptr));
  // Both members are empty before the callback runs, so it may itself start the next play, and by
  // then the ad manager knows that this one is over.
  const OnAdViewed onAdViewed = std::exchange(onAdViewed_, nullptr);
  main_.adManager->_videoEnd();
  if (onAdViewed) onAdViewed(watched);
}

const AdUnitPool::Table* VideoRewardMediation::adPool_Test() const {
  return adPool_ ? &adPool_->adPool_Test() : nullptr;
}

void VideoRewardMediation::showDebugger(double x, double y) {
  if (debugger_) return;
  debugger_ = main_.add<Debugger>(*this);
  debugger_->setPosition({x, y});
}

void VideoRewardMediation::hideDebugger() {
  if (!debugger_) return;
  debugger_->dispose();
  debugger_->removeFromParent();
  debugger_.reset();
}

}  // namespace quonta
