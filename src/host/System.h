#pragma once

#include <chrono>
#include <optional>

#include "runtime/Device.h"
#include "runtime/Loop.h"

namespace host {

class SystemClock final : public rt::Clock {
 public:
  double now() const override;
  std::int64_t unixTime() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The desktop under the game. SDL's video is up for as long as this lives.
class System final : public rt::Platform {
 public:
  /// Throws `rt::Error` if there is no display.
  System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  ~System() override;

  /// The folder of the program.
  static std::string packageDir();
  /// The given folder, or the user's own if that is empty; created if need be. Throws `rt::Error`.
  static std::string storageDir(const std::string& wanted);

  void openUrl(const std::string& url) override;
  void setClipboard(const std::string& text) override;
  void setKeepAwake(bool awake) override;
  void exit(int code) override { exitCode_ = code; }
  std::optional<int> exitCode() const { return exitCode_; }

 private:
  std::optional<int> exitCode_;
};

}  // namespace host
