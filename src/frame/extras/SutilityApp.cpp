/*
 * Counts login days in the save data, and turns a clip into a photo that is stored or tweeted.
 * Both photo functions take an opaque snapshot through MyUtil::clipToBitmapData().
 */
#include "frame/extras/SutilityApp.h"

#include <tuple>

#include "data/MySqlLite.h"
#include "frame/Main.h"
#include "frame/extras/MyUtilExtras.h"
#include "frame/extras/SutilityText.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "social/MyTweet.h"

namespace quonta::Sutility {

// The saved list holds the count, year, month and day, in that order.
bool getLoginBounus(Main& main) {
  SaveValue& login = main.so->data["last_login"];
  const auto saved = [&](std::size_t index) { return login.at(index).toInt(); };
  const DayData today = getDayData();
  // Tuples compare year first, then month, then day, so February 1 follows January 31. A clock set
  // back to an earlier date gives false and keeps the saved day.
  if (std::tie(today.year, today.month, today.day) <= std::tuple(saved(1), saved(2), saved(3))) return false;
  login = SaveValue::List{{saved(0) + 1, today.year, today.month, today.day}};
  return true;
}

bool toru_camera(const rt::DisplayObject& clip, rt::Point center, double width, double height,
                 const std::string& fileName) {
  const auto photo =
      MyUtil::clipToBitmapData(clip, {center.x - width / 2, center.y - height / 2, width, height});
  return rt::writeFile(rt::runtime().storageDir + "/" + fileName, photo->image()->encodePng());
}

void tw_photo(const rt::DisplayObject& clip, const std::string& message, double width, double height) {
  const Main& main = Main::getInstance();
  const auto photo = MyUtil::clipToBitmapData(clip, {-width / 2, -height / 2, width, height}, 1, 0xffffff);
  main.myTW->_send_for_image(message + " \r#" + main.appName, *photo);
}

}  // namespace quonta::Sutility
