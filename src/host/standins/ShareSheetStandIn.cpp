/*
 * Shows a share request on a dialog and reports the user's choice as events. `call` checks the
 * request and returns at once, `open` records and displays it, and the outcome comes later from
 * the dialog's callback.
 */
#include "host/standins/ShareSheetStandIn.h"

#include "host/standins/SystemDialog.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/native/PhoneServices.h"

namespace host {
namespace {

namespace ShareSheet = rt::ShareSheet;

std::string describePicture(const rt::NativeValue& picture) {
  const auto* png = std::get_if<std::vector<std::uint8_t>>(&picture);
  // Rounds up to whole KB: 1 and 1024 bytes both give 1, and 1025 gives 2.
  return png ? "画像つき（PNG、" + std::to_string((png->size() + 1023) / 1024) + " KB）" : "画像なし";
}

}  // namespace

rt::NativeValue ShareSheetStandIn::call(const std::string& function, const rt::NativeArguments& arguments) {
  if (function == ShareSheet::IS_SUPPORTED) return true;
  // `open` reads arguments 0 to 2 without a check of its own, so the count is settled here.
  if (function != ShareSheet::SHARE || arguments.size() != 3)
    throw rt::Error("the share sheet refuses " + function);
  open(arguments);
  return {};
}

void ShareSheetStandIn::open(const rt::NativeArguments& arguments) {
  shared.push_back(arguments);
  auto& sheet =
      rt::runtime().stage.overlay.add<SystemDialog>("ShareSheetStandIn", [self = rt::Weak(*this)](bool sent) {
        if (!self) return;
        self->raise(sent ? ShareSheet::COMPLETED : ShareSheet::CANCELLED);
        // Follows either outcome, after it.
        self->raise(ShareSheet::CLOSED);
      });
  sheet.field("_messageTxt").setText(rt::textOf(arguments[0]) + "\n" + rt::textOf(arguments[2]));
  sheet.field("_pictureTxt").setText(describePicture(arguments[1]));
}

}  // namespace host
