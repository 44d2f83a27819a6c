#pragma once

#include "runtime/native/Extension.h"

namespace host {

/// Shows what would be shared, and sends it nowhere.
class ShareSheetStandIn : public rt::Extension {
 public:
  rt::NativeValue call(const std::string& function, const rt::NativeArguments& arguments) override;

  /// The arguments of every request, in order.
  std::vector<rt::NativeArguments> shared;

 private:
  void open(const rt::NativeArguments& arguments);
};

}  // namespace host
