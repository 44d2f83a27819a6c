/*
 * Picks between the two tweet extensions and the server's page, by platform and by what the iOS
 * extension says it can do. An iOS device whose extension cannot tweet falls through to the page,
 * as Windows does.
 */
#include "social/MyTweet.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"
#include "social/MyShare.h"

namespace quonta {

std::string MyTweet::get_ad_id() {
  const rt::Device& device = rt::runtime().device;
  if (device.isWindows()) return "windows dummy ad_id";
  return device.isIos() ? tweetANEiOS_.get_adid() : tweetANE_.get_adid();
}

void MyTweet::_send_for_image(const std::string& text, const rt::BitmapData& picture) {
  const Main& main = Main::getInstance();
  const rt::Device& device = rt::runtime().device;
  // Without a server the link line is empty, and the message ends in a line break.
  const std::string message = main.appName + "\n" + text + "\n" + shareLinkLine(main);
  if (tweetANEiOS_.isSupported()) {
    tweetANEiOS_.tweetWithTextImage(message, picture);
  } else if (!device.isIos() && !device.isWindows()) {
    tweetANE_.tweet(message, picture);
  } else {
    MyUtil::serverOpen("/api_v1/tw_common.php?in_msg=" + rt::percentEncode(message));
  }
}

}  // namespace quonta
