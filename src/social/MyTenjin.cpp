/*
 * Starts the `TenjinANE` extension with the key from the settings once the base class's gate says
 * yes.
 */
#include "social/MyTenjin.h"

#include "frame/Main.h"

namespace quonta {
namespace {

constexpr std::string_view TENJIN_PATH = "/tenjin/get_tenjin_stat.php";

}  // namespace

MyTenjin::MyTenjin() : AnalyticsBase(TENJIN_PATH) {}

void MyTenjin::setUp() { tenjin_.init(main.settings.networkKey("tenjin")); }

}  // namespace quonta
