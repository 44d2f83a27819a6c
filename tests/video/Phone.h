#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "host/standins/VideoStandIn.h"
#include "support/App.h"
#include "support/LocalServer.h"
#include "video/VideoRewardMediation.h"

namespace quonta::test {

using Fault = host::VideoStandIn::Fault;
using Texts = std::vector<std::string>;
using rt::DeviceKind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* LIST_PATH = "/api_v1/get_reword_ver3.php";
constexpr const char* KEY_PATH = "/api_v1/get_ironsorce.php";
// Milliseconds, the unit that App::wait and idle take.
constexpr double SECOND = 1000;
constexpr double MINUTE = 60 * SECOND;

/// An ad list from groups of "prefix zone [application code]".
inline std::string adList(const std::vector<Texts>& reward, const std::vector<Texts>& interstitial = {}) {
  const auto groupsOf = [](const std::vector<Texts>& groups) {
    // Made an array outright, because a default json value without groups would be written as null
    // instead of [].
    auto list = nlohmann::json::array();
    for (const Texts& group : groups) {
      auto& entries = list.emplace_back(nlohmann::json::array());
      for (const std::string& entry : group) {
        std::string prefix, zone, app = "APP";
        // Without a third word the last extraction fails before it touches app, so "admob R" keeps
        // the code APP while "nend b SECRET" gets SECRET.
        std::istringstream(entry) >> prefix >> zone >> app;
        // The zone doubles as the title, so a test can compare titles with the zones in native
        // calls.
        entries.push_back({{"prefix", prefix}, {"title", zone}, {"app_cd", app}, {"zone_cd", zone}});
      }
    }
    return list;
  };
  return nlohmann::json{{"ios", {{"reward", groupsOf(reward)}, {"interstitial", groupsOf(interstitial)}}}}
      .dump();
}

/// The game on a phone with the stand-ins and the local server, its list or key fetched and its ads loaded.
class Phone {
 public:
  /// Scripts the server and the stand-ins before each launch.
  using Preparation = std::function<void(Phone&, rt::Runtime&)>;

  // The hook holds a copy of prepare, since it runs again on every restart, long after this
  // constructor has returned.
  explicit Phone(DeviceKind kind, Preparation prepare = {})
      : app(kind, server.settings(), [this, prepare](rt::Runtime& runtime) {
          host::installStandIns(runtime);
          listenTo(runtime);
          if (prepare) prepare(*this, runtime);
        }) {
    app.wait(SECOND);
  }
  /// An iPhone whose server has that ad list.
  explicit Phone(const std::string& list, Fault fault = Fault::NONE)
      : Phone(DeviceKind::IOS, [list, fault](Phone& phone, rt::Runtime&) {
          phone.server.script(LIST_PATH, Answer::text(list));
          phone.setFault(fault);
        }) {}

  IVideoRewards& videos() { return *app.main().videoRewards; }
  // Throws std::bad_cast if the game uses another implementation of IVideoRewards; videos() works
  // with any.
  VideoRewardMediation& mediation() { return dynamic_cast<VideoRewardMediation&>(videos()); }
  // Throws std::out_of_range if the type has no group or its first group is empty.
  AdUnit& firstUnit(AdType type = AdType::REWARD) { return *mediation().adPool_Test()->at(type).at(0).at(0); }

  /// The stand-in whose id contains the text.
  host::VideoStandIn& standIn(std::string_view idPart) {
    // The first id in the map's order wins, so the text has to be specific enough; case counts.
    for (const auto& [id, standIn] : standIns_) {
      if (id.find(idPart) != id.npos) return *standIn;
    }
    throw std::runtime_error("no such stand-in");
  }
  void setFault(Fault fault) {
    for (const auto& [id, standIn] : standIns_) standIn->fault = fault;
  }
  /// Raises an event by hand and lets it arrive.
  void raise(std::string_view idPart, const std::string& code, const std::string& level = "") {
    standIn(idPart).raise(code, level);
    app.wait(1);
  }

  /// What the callback is told goes into `endings`.
  bool play(AdType type = AdType::REWARD) {
    // Endings pile up over several plays until a test takes them out. A refused play adds none.
    const auto note = [this](bool watched) { endings.push_back(watched); };
    return type == AdType::REWARD ? videos().playAd(note) : videos().playAd_Inter(note);
  }
  rt::Clip* card() { return dynamic_cast<rt::Clip*>(app.runtime().stage.overlay.find("videoCard")); }
  void closeCard() {
    // ASSERT_TRUE leaves only this function, so after a failure here the test itself goes on.
    ASSERT_TRUE(card()) << "no video is showing";
    app.tap(card()->child("_closeBtn"));
  }
  void watchToEnd() {
    // The extra 100 ms make sure that the video has reached its end, as closing the card earlier
    // earns no reward.
    app.wait(host::VideoCard::DURATION + 100);
    closeCard();
  }
  bool isRunning() {
    // All four have to hold: the game's pause flag is down, frames advance, no video counts as
    // playing and no card is on the stage.
    return !app.main().chudanFlg && app.runtime().loop.frameRate() > 0 && !videos().isVideoPlaying() &&
           !card();
  }

  /// Lets a long time pass without the cost of its frames.
  void idle(double milliseconds) {
    rt::Loop& loop = app.runtime().loop;
    // Remembered rather than assumed, because the rate is already 0 when idle is called during a
    // pause, and it has to stay so afterwards.
    const double frameRate = loop.frameRate();
    loop.setFrameRate(0);
    app.wait(milliseconds);
    loop.setFrameRate(frameRate);
  }
  int requestsFor(const char* path) { return static_cast<int>(server.requests(path).size()); }
  /// The native calls since the last look, but for the ready queries.
  Texts takeCalls() { return std::exchange(calls_, {}); }

 private:
  void listenTo(rt::Runtime& runtime) {
    standIns_.clear();
    listeners_.push_back(runtime.onDebugLog.connect([this](const std::string& line) { log += line + "\n"; }));
    for (const host::VideoNetwork& network : host::videoNetworks()) {
      auto* standIn = runtime.extensions.find<host::VideoStandIn>(network.id);
      if (!standIn) continue;
      standIns_[network.id] = standIn;
      listeners_.push_back(
          standIn->onCall.connect([this, &network](const auto& function, const auto& arguments) {
            // How often the pool asks whether an ad is ready would otherwise show in every
            // expected list of calls.
            if (std::ranges::count(network.kinds, function, &host::VideoNetwork::Kind::isReady) > 0) return;
            std::string& call = calls_.emplace_back(function);
            for (const rt::NativeValue& argument : arguments) {
              // Strings are written as they stand, other values as "true" or "-", which gives for
              // instance "QZMtgrlShowRewardedVideoAd - R".
              call += " " + (std::holds_alternative<std::string>(argument) ? rt::textOf(argument)
                             : rt::isTrue(argument)                        ? "true"
                                                                           : "-");
            }
          }));
    }
  }

  std::map<std::string, host::VideoStandIn*> standIns_;
  std::vector<rt::Subscription> listeners_;
  Texts calls_;

 public:
  std::string log;
  std::vector<bool> endings;
  LocalServer server;
  // Has to stay the last member: its construction takes the server's settings and runs the hook,
  // which already uses the map, the listeners, the calls and the log.
  App app;
};

}  // namespace quonta::test
