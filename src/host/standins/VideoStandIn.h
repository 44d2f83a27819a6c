#pragma once

#include <set>

#include "host/standins/VideoCard.h"
#include "host/standins/VideoNetworks.h"
#include "runtime/Runtime.h"

namespace host {

/// The native side of one ad network, with a `VideoCard` for a video. It always has an ad, unless told to
/// fail. On Android it also does what the system would: it sends the app to the back for as long as the card
/// shows.
class VideoStandIn : public rt::Extension {
 public:
  enum class Fault {
    NONE,
    /// Loads fail.
    NO_FILL,
    /// A show answers false, or throws where it has no answer.
    REFUSE_SHOW,
    /// A show is accepted and then reported as failed; by a close where the network has no word for that.
    FAIL_SHOW
  };

  VideoStandIn(rt::Runtime& runtime, const VideoNetwork& network) : runtime_(runtime), network_(network) {}
  ~VideoStandIn() override;

  rt::NativeValue call(const std::string& function, const rt::NativeArguments& arguments) override;

  /// Reports that the player has tapped through the video on the screen.
  void click();

  Fault fault = Fault::NONE;
  rt::Signal<const std::string&, const rt::NativeArguments&> onCall;

 private:
  struct Ad {
    const VideoNetwork::Kind* kind = nullptr;
    std::string id;
    friend auto operator<=>(const Ad&, const Ad&) = default;
  };

  void load(const Ad& ad);
  bool isReady(const Ad& ad);
  rt::NativeValue show(const Ad& ad);
  void openCard(const Ad& ad);
  void onCardClosed(bool finished);
  void coverApp();
  void report(const Ad& ad, const VideoNetwork::Events& events);

  rt::Runtime& runtime_;
  const VideoNetwork& network_;
  std::set<Ad> loaded_;
  Ad showing_;
  rt::Weak<VideoCard> card_;
  rt::Subscription keepCovered_;
};

/// Registers a stand-in for each network of the runtime's phone.
void installVideoStandIns(rt::Runtime& runtime);

}  // namespace host
