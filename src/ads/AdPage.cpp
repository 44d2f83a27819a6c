/*
 * Holds the stateless rules that the slots and the house ads share. Their drivers add randomTail
 * to each load, judge the finished page by isValidTitle, and pass a navigation that leavesTheAd
 * accepts to openOutside.
 */
#include "ads/AdPage.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "frame/MyUtil.h"
#include "runtime/Runtime.h"
#include "runtime/net/Url.h"

namespace quonta::AdPage {
namespace {

constexpr std::array<std::string_view, 3> ERROR_WORDS{"404", "Not", "ページが"};

}  // namespace

std::string platformKeys() { return "&airVer=" + std::to_string(airVer()) + "&platform=native"; }

int airVer() {
  constexpr std::string_view OPEN = "xmlns=\"";
  const std::string descriptor = rt::runtime().applicationDescriptor();
  const auto start = descriptor.find(OPEN);
  if (start == std::string::npos) return 0;
  std::string_view name = std::string_view(descriptor).substr(start + OPEN.size());
  name = name.substr(0, name.find('"'));
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name stays. A name ending in
  // /32.0 leaves 32.0, of which from_chars reads 32; without leading digits the version stays 0.
  name.remove_prefix(name.rfind('/') + 1);
  int version = 0;
  std::from_chars(name.data(), name.data() + name.size(), version);
  return version;
}

std::string randomTail() { return std::to_string(MyUtil::xGetRandom(1, 1000)); }

bool isValidTitle(std::string_view title) {
  // The words count anywhere in the title, and case matters: "404 Not Found" fails, "Nothing new"
  // fails too, "nothing new" passes.
  return !title.empty() &&
         std::ranges::none_of(ERROR_WORDS, [title](auto word) { return title.find(word) != title.npos; });
}

bool leavesTheAd(const std::string& target, const std::string& location, const std::string& adUrl,
                 const std::string& adUrl_ram) {
  return location == adUrl_ram && target != location && target != adUrl;
}

void openOutside(rt::WebView::Navigation& navigation) {
  navigation.cancelled = true;
  if (rt::isWebUrl(navigation.target)) MyUtil::webOpen(navigation.target);
}

void coverScreen(rt::DisplayObject& background) {
  const rt::Rect screen = rt::runtime().stage.viewArea().inflated(2);
  background.setPosition({screen.x, screen.y});
  background.setWidth(screen.width);
  background.setHeight(screen.height);
  background.keepSharp();
}

}  // namespace quonta::AdPage
