#pragma once

#include <map>
#include <memory>

#include "runtime/native/Extension.h"
#include "social/AnalyticsBase.h"

namespace quonta {

/// Reports game events, from phones whose language is Japanese.
class MyFireBase : public AnalyticsBase {
 public:
  MyFireBase();

  /// Until the tracker is set up, events are dropped, not queued. No failure is reported.
  void send(const std::string& name, const std::map<std::string, std::string>& params = {});

 private:
  void setUp() override;

  std::unique_ptr<rt::ExtensionContext> analytics_;
};

}  // namespace quonta
