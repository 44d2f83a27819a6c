/*
 * Plays the native side of a video ad network: a function name is matched against the network's
 * table and becomes a load, a ready check or a show, whose outcome is raised as status events. A
 * load records the ad, a show uses it up and opens a card, and the card's callbacks report the
 * finish and the close. One card is open at a time, and its ad is kept aside for the events that
 * come later.
 */
#include "host/standins/VideoStandIn.h"

#include <algorithm>

#include "runtime/Error.h"

namespace host {

VideoStandIn::~VideoStandIn() {
  if (card_) card_->removeFromParent();
}

rt::NativeValue VideoStandIn::call(const std::string& function, const rt::NativeArguments& arguments) {
  onCall.emit(function, arguments);
  // The id is the last argument, read only for networks with an id key; for the others each kind
  // has one ad with an empty id.
  const std::string id = network_.idKey.empty() || arguments.empty() ? "" : rt::textOf(arguments.back());
  for (const VideoNetwork::Kind& kind : network_.kinds) {
    if (function == kind.isReady) return isReady({&kind, id});
    if (function == kind.show) return show({&kind, id});
    if (function == kind.load) {
      load({&kind, id});
      return {};
    }
  }
  // Listed functions that belong to no kind are accepted and do nothing; an unlisted name is an
  // error.
  if (std::ranges::count(network_.otherFunctions, function) == 0)
    throw rt::Error(network_.id + " has no function " + function);
  return {};
}

void VideoStandIn::load(const Ad& ad) {
  if (fault == Fault::NO_FILL) {
    loaded_.erase(ad);
    report(ad, ad.kind->loadFailed);
  } else {
    loaded_.insert(ad);
    report(ad, ad.kind->loaded);
  }
}

bool VideoStandIn::isReady(const Ad& ad) {
  // A real network knows its placements from its own server. We learn of them by being asked.
  if (ad.kind->load.empty() && !loaded_.contains(ad)) load(ad);
  return loaded_.contains(ad);
}

rt::NativeValue VideoStandIn::show(const Ad& ad) {
  // The erase comes last, so a refused show leaves a loaded ad in place. Once past this test the
  // ad is used up, even if the show then fails.
  if (fault == Fault::REFUSE_SHOW || card_ || loaded_.erase(ad) == 0) {
    if (network_.showAnswers) return false;
    throw rt::Error(network_.id + " cannot show an ad now");
  }
  if (fault == Fault::FAIL_SHOW) {
    report(ad, ad.kind->showFailed.empty() ? ad.kind->closedEarly : ad.kind->showFailed);
  } else {
    openCard(ad);
  }
  return network_.showAnswers ? rt::NativeValue(true) : rt::NativeValue();
}

void VideoStandIn::openCard(const Ad& ad) {
  // Set before the card exists, because the card's callbacks and click() read it.
  showing_ = ad;
  card_ = runtime_.stage.overlay.add<VideoCard>(
      network_.name, [this] { report(showing_, showing_.kind->finished); },
      [this](bool finished) { onCardClosed(finished); });
  report(ad, ad.kind->opened);
  if (network_.device != rt::DeviceKind::ANDROID) return;
  coverApp();
  // When the window regains the focus, it is the video that has come back and not the app.
  keepCovered_ = runtime_.onActivate.connect([this] { coverApp(); });
}

void VideoStandIn::coverApp() {
  // The card may close before the posted call runs, so it is checked again there.
  runtime_.loop.post(*this, [this] {
    if (card_) runtime_.deactivate();
  });
}

void VideoStandIn::onCardClosed(bool finished) {
  card_.reset();
  report(showing_, finished ? showing_.kind->closedFinished : showing_.kind->closedEarly);
  // Active only if openCard() covered the app, so elsewhere there is nothing to undo.
  if (!keepCovered_.active()) return;
  keepCovered_.cancel();
  runtime_.loop.post(*this, [this] { runtime_.activate(); });
}

void VideoStandIn::click() {
  if (card_) report(showing_, showing_.kind->clicked);
}

void VideoStandIn::report(const Ad& ad, const VideoNetwork::Events& events) {
  for (const rt::StatusEvent& event : events) {
    // Key "id:" with id "7" and level "x" gives "id:7, x"; without a level it is "id:7", and
    // without key and id just "x".
    const std::string idItem = network_.idKey + ad.id;
    raise(event.code, idItem + (idItem.empty() || event.level.empty() ? "" : ", ") + event.level);
  }
}

void installVideoStandIns(rt::Runtime& runtime) {
  const auto phone = runtime.device.isAndroid() ? rt::DeviceKind::ANDROID : rt::DeviceKind::IOS;
  for (const VideoNetwork& network : videoNetworks()) {
    if (network.device == phone) runtime.extensions.add<VideoStandIn>(network.id, runtime, network);
  }
}

}  // namespace host
