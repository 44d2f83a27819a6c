#pragma once

#include <string>
#include <vector>

#include "runtime/net/Http.h"

namespace quonta {

class Main;

/// The NG list: address fragments whose links stay inside an ad slot instead of counting as a tap on the ad.
/// It is fetched once per run, with retries, and kept in a file of its own for the runs whose fetch fails.
class AD_NG {
 public:
  AD_NG(const std::string& host, const Main& main);

  /// The lines as the server sent them: they may be empty or padded.
  const std::vector<std::string>& get_ng_list() const { return ngArray_; }
  /// The app resumed: a fetch that failed while it was suspended is tried again.
  void _fukki();

 private:
  void check_start();
  void _complete(const std::string& body);
  void _error();
  void armRetry();

  const Main& main_;
  const std::string url_;
  std::vector<std::string> ngArray_;
  bool chudanFlg_ = false;
  bool retryArmed_ = false;
  rt::Subscription request_, timeout_timer_, send_timer_;
};

}  // namespace quonta
