#pragma once

#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/native/Extension.h"

/// The maker's two extensions that give the advertising id and post tweets. Where the native side is missing
/// or fails, the id is empty and a tweet is lost.
namespace quonta {

/// Android. Any status event from it is the native side's command to end the app.
class TweetANE {
 public:
  static constexpr const char* EXTENSION_ID = "ane.norvane.tweet.TweetANE";

  TweetANE();

  std::string get_adid();
  void tweet(const std::string& message, const rt::BitmapData& picture);

 private:
  std::unique_ptr<rt::ExtensionContext> _context;
  rt::Subscription status_;
};

class TweetANEiOS {
 public:
  static constexpr const char* EXTENSION_ID = "ane.norvane.tweetiOS.TweetiOSANE";

  TweetANEiOS();

  /// Whether the player lets the app read the id.
  bool isSupportedIDFA();
  std::string get_adid();
  /// Whether it can tweet.
  bool isSupported();
  void tweetWithTextImage(const std::string& message, const rt::BitmapData& picture);

 private:
  std::unique_ptr<rt::ExtensionContext> _context;
};

}  // namespace quonta
