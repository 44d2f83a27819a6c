#pragma once

#include <string>

#include "social/TweetANE.h"

namespace quonta {

/// The advertising id, from whichever tweet extension the device has; the game never tweets through them.
class MyTweet {
 public:
  /// Empty if the device will not or cannot tell. It is not validated.
  std::string get_ad_id();
  /// Posts the app's name, the text and the link with the picture. Without an extension the server's tweet
  /// page opens instead, and the picture is left out.
  void _send_for_image(const std::string& text, const rt::BitmapData& picture);

 private:
  TweetANE tweetANE_;
  TweetANEiOS tweetANEiOS_;
};

}  // namespace quonta
