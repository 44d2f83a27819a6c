#pragma once

#include <string>
#include <string_view>

#include "runtime/web/WebView.h"

/// What all ad pages have in common: their addresses, what makes one valid, and what counts as a tap on one.
namespace quonta::AdPage {

/// The end of every page's query: "&airVer=…&platform=native".
std::string platformKeys();
/// The number after the last "/" of the application descriptor's namespace; 0 if there is none.
int airVer();
/// 1 to 1000, for the key `xram`, which keeps caches from answering.
std::string randomTail();

/// False for the empty title and for those of error pages.
bool isValidTitle(std::string_view title);

/// Whether a link leads out of the ad: the view at `location` still shows `adUrl_ram`, its last load of
/// `adUrl`, and the target is neither of the two.
bool leavesTheAd(const std::string& target, const std::string& location, const std::string& adUrl,
                 const std::string& adUrl_ram);
/// Keeps the view where it is and opens the target in the browser, if it is a web address: a page must not
/// start other programs.
void openOutside(rt::WebView::Navigation& navigation);

/// Stretches the background of a page's frame over the whole screen, so that no tap reaches the scene below.
void coverScreen(rt::DisplayObject& background);

/// The rectangle moved far above the screen.
inline rt::Rect hidden(const rt::Rect& area) { return {area.x, -2000, area.width, area.height}; }

}  // namespace quonta::AdPage
