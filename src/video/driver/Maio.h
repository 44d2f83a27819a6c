#pragma once

#include "video/driver/Base.h"

namespace quonta::driver {

/// The driver of maio, whose extension loads by itself and has one listener for all zones. It is started with
/// the application code of the first unit and listened to as long as the last lives.
class Maio final : public Base {
 public:
  using Base::Base;
  ~Maio() override;

 private:
  class Session;

  void setupAd() override;
  void loadAd() override {}
  bool isAdReady() override;
  bool playAd() override;

  std::shared_ptr<Session> session_;
};

}  // namespace quonta::driver
