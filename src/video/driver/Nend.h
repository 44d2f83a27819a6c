#pragma once

#include "runtime/native/Extension.h"
#include "video/driver/Base.h"

namespace quonta::driver {

/// The driver of nend. Each unit has a video ad object of its own on the native side, named by a handle.
class Nend final : public Base {
 public:
  using Base::Base;
  ~Nend() override;

  /// A load error's code followed by what it means.
  static std::string describeLoadError(int code);

 private:
  void setupAd() override;
  void loadAd() override { call("load"); }
  bool isAdReady() override { return rt::isTrue(call("isReady")); }
  bool playAd() override;

  /// Calls the operation of this unit's type on its object.
  rt::NativeValue call(const std::string& operation, rt::NativeArguments arguments = {});
  void onStatus(const rt::StatusEvent& event);

  std::unique_ptr<rt::ExtensionContext> context_;
  std::string handle_;
  /// Active from the object's creation on.
  rt::Subscription notifications_;
};

}  // namespace quonta::driver
