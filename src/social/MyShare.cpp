/*
 * Opens the native share sheet and suspends the app around it. The context is created once, at
 * construction, and stays null where sharing cannot work. `shareStrImage` suspends the app and
 * calls the sheet; a status event that ends the share, or a thrown error, leads to `resume`, which
 * undoes the suspension.
 */
#include "social/MyShare.h"

#include <utility>

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MainShori.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/native/PhoneServices.h"

namespace quonta {
namespace {

namespace ShareSheet = rt::ShareSheet;

std::unique_ptr<rt::ExtensionContext> openShareSheet() {
  const rt::Device& device = rt::runtime().device;
  const bool saysLinux = device.manufacturer.find("Linux") != std::string::npos;
  if (!device.isIos() && !device.isAndroid() && !saysLinux) return nullptr;
  try {
    auto sheet = rt::runtime().extensions.createContext(ShareSheet::ID);
    return sheet && rt::isTrue(sheet->call(ShareSheet::IS_SUPPORTED)) ? std::move(sheet) : nullptr;
  } catch (const rt::Error&) {
    return nullptr;
  }
}

}  // namespace

MyShare::MyShare() : main(Main::getInstance()), sheet_(openShareSheet()) {
  if (!sheet_) return;
  status_ = sheet_->onStatus.connect([this](const rt::StatusEvent& event) {
    // A sheet that failed to open may never report that it closed.
    if (event.code == ShareSheet::CLOSED || event.code == ShareSheet::FAILED) resume();
  });
}

void MyShare::shareStrImage(const std::string& message, const rt::BitmapData* picture,
                            const std::string& address) {
  if (!sheet_) return;
  // Set before the call, so that a failure reported at once still finds a share to resume from.
  sharing_ = true;
  MainShori::chudanSystemFlg = true;
  MainShori::_chudan(main);
  try {
    // A missing picture goes as an empty value, which keeps the address in third place.
    sheet_->call(ShareSheet::SHARE, {message, picture ? pngBytes(*picture) : rt::NativeValue{}, address});
  } catch (const rt::Error&) {
    resume();
  }
}

void MyShare::resume() {
  // Lets only the first end of a share through. A FAILED followed by a CLOSED resumes the app
  // once, and an event that comes when nothing is being shared changes nothing.
  if (!std::exchange(sharing_, false)) return;
  MainShori::chudanSystemFlg = false;
  main.adManager->fukki_no_ad = true;
  MainShori::_active(main);
}

std::string shareLinkLine(const Main& main) {
  return main.domain.empty() ? "" : "アプリ→http://" + main.domain + "/" + main.push_app_id;
}

rt::NativeValue pngBytes(const rt::BitmapData& picture) {
  const std::string png = picture.image()->encodePng();
  return std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace quonta
