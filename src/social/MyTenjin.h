#pragma once

#include "social/AnalyticsBase.h"
#include "social/TenjinANE.h"

namespace quonta {

/// Reports the app's activations. Its key is the setting `network_keys.tenjin`.
class MyTenjin : public AnalyticsBase {
 public:
  MyTenjin();

 private:
  void setUp() override;

  TenjinANE tenjin_;
};

}  // namespace quonta
