#include "video/driver/Maio.h"

#include <algorithm>
#include <utility>

#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "video/extensions/Level.h"

namespace quonta::driver {
namespace {

constexpr const char* EXTENSION_ID = "quonta.video.maio";

}  // namespace

/// The started extension, and who hears of what. A zone may serve two units, so the reports of a play follow
/// the unit that asked for it and not the zone that they name.
class Maio::Session {
 public:
  explicit Session(const std::string& appCode) { context_->call("start", {appCode}); }
  Session(const Session&) = delete;
  ~Session() {
    try {
      context_->call("removeListener");
    } catch (const rt::Error&) {
      rt::debugLog("Maio: the listener could not be removed");
    }
  }

  void join(AdUnit& unit) { units_.push_back(&unit); }
  void leave(AdUnit& unit) {
    std::erase(units_, &unit);
    if (lastPlayed_ == &unit) lastPlayed_ = nullptr;
  }

  bool canShow(const AdUnit& unit) { return rt::isTrue(context_->call("canShow", {unit.zoneCode})); }
  void show(AdUnit& unit) {
    context_->call("show", {unit.zoneCode});
    lastPlayed_ = &unit;
    isAlreadyClosedAd_ = false;
  }

 private:
  void onStatus(const std::string& code, const Level& level) {
    const std::string zone = level["ZoneID:"];
    if (code == "canShowChanged") return onCanShowChanged(zone, level["Value:"] == "true");
    if (!lastPlayed_) return;
    if (code == "adFinished" && level["Skipped:"] == "false") lastPlayed_->didFinishVideoCallback();
    if (code == "adClicked") lastPlayed_->willLeaveAppCallback();
    if (code == "adClosed" && !std::exchange(isAlreadyClosedAd_, true)) lastPlayed_->didCloseAdCallback();
    if (code == "failed") onFailed(zone, level["Reason:"]);
  }

  void onCanShowChanged(const std::string& zone, bool canShow) {
    const auto unit = std::ranges::find(units_, zone, &AdUnit::zoneCode);
    if (unit == units_.end()) return;
    canShow ? (*unit)->didLoadCallback() : (*unit)->didFailLoadCallback("-");
  }

  void onFailed(const std::string& zone, const std::string& reason) {
    // Failed loads come this way too, at any time, and must not cost the player the video on the screen.
    const bool ofAnotherZone = !zone.empty() && zone != lastPlayed_->zoneCode;
    if (!(ofAnotherZone && lastPlayed_->isPlaying())) lastPlayed_->didErrorCallback(reason);
  }

  std::unique_ptr<rt::ExtensionContext> context_ = rt::runtime().extensions.requireContext(EXTENSION_ID);
  rt::Subscription listener_ = context_->onStatus.connect(
      [this](const rt::StatusEvent& event) { onStatus(event.code, Level(event.level)); });
  /// In the order of their creation.
  std::vector<AdUnit*> units_;
  AdUnit* lastPlayed_ = nullptr;
  bool isAlreadyClosedAd_ = false;
};

Maio::~Maio() {
  if (session_) session_->leave(adUnit);
}

void Maio::setupAd() {
  static std::weak_ptr<Session> started;
  session_ = started.lock();
  if (!session_) started = session_ = std::make_shared<Session>(adUnit.appCode);
  session_->join(adUnit);
}

bool Maio::isAdReady() { return session_->canShow(adUnit); }

bool Maio::playAd() {
  session_->show(adUnit);
  return true;
}

}  // namespace quonta::driver
