#include "ads/AD_NG.h"

#include <utility>

#include "ads/AdPage.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double TIMEOUT_MS = 10'000;
constexpr double RETRY_MS = 15'000;
constexpr std::string_view LINE_END = "\r\n";

std::string storePath() { return rt::runtime().storageDir + "/ng_ad_string"; }

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto& line = lines.emplace_back(text.substr(0, text.find(LINE_END)));
    text.remove_prefix(std::min(text.size(), line.size() + LINE_END.size()));
  }
  return lines;
}

}  // namespace

AD_NG::AD_NG(const std::string& host, const Main& main)
    : main_(main),
      url_("http://" + host + "/api_v1/ad_ng_list.php"),
      ngArray_(linesOf(rt::readFile(storePath()).value_or(""))) {
  check_start();
}

void AD_NG::check_start() {
  retryArmed_ = false;
  request_ = rt::runtime().http.get(
      {url_ + "?xram=" + AdPage::randomTail()},
      [this](const rt::HttpReply& reply) { reply.ok() ? _complete(reply.body) : _error(); });
  timeout_timer_ = rt::runtime().loop.after(TIMEOUT_MS, [this] { _error(); });
}

void AD_NG::_complete(const std::string& body) {
  timeout_timer_.cancel();
  send_timer_.cancel();
  const std::string list = MyUtil::trim(body);
  if (list.empty()) return;
  ngArray_ = linesOf(list);
  // Now and not at exit, which a phone seldom announces. If it fails, the next run just starts without a
  // list.
  rt::writeFile(storePath(), list);
}

void AD_NG::_error() {
  request_.cancel();
  timeout_timer_.cancel();
  if (main_.chudanFlg) {
    chudanFlg_ = true;
  } else {
    armRetry();
  }
}

void AD_NG::_fukki() {
  if (std::exchange(chudanFlg_, false)) armRetry();
}

// Once started, the timer keeps its rhythm: a retry comes at its next tick.
void AD_NG::armRetry() {
  retryArmed_ = true;
  if (send_timer_.active()) return;
  send_timer_ = rt::runtime().loop.every(RETRY_MS, [this] {
    if (retryArmed_) check_start();
  });
}

}  // namespace quonta
