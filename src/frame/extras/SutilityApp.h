#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"

namespace quonta {

class Main;

/// General tools that use the app's storage and services, and that this game does not call.
namespace Sutility {

/// True on the first call of each calendar day. The days are counted in the save key `last_login`, which is
/// left for the caller to flush.
bool getLoginBounus(Main& main);
/// Stores the area of the clip around `center`, on black, as a PNG file in the storage folder.
bool toru_camera(const rt::DisplayObject& clip, rt::Point center, double width, double height,
                 const std::string& fileName);
/// Tweets the message and the hashtag with a picture of the clip on white, its origin at the centre.
void tw_photo(const rt::DisplayObject& clip, const std::string& message, double width, double height);

}  // namespace Sutility
}  // namespace quonta
