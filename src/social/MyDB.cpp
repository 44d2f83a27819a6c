/*
 * Sends one install report by HTTP GET under a time limit; the running timer is also the mark that
 * a request is in flight.
 */
#include "social/MyDB.h"

#include "data/MySqlLite.h"
#include "frame/MyUtil.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double TIMEOUT_MS = 3000;

}  // namespace

void MyDB::_install(const std::string& domain, const std::string& appPrefix, MySqlLite& so, Os os) {
  if (timer_.active()) return;
  const std::string url = "http://" + domain + "/install/" + appPrefix +
                          "_install.php?ram=" + std::to_string(MyUtil::xGetRandom(1, 99999)) +
                          "&os=" + std::to_string(static_cast<int>(os));
  // Started before the request, so that a reply has a timer to cancel.
  timer_ = rt::runtime().loop.after(TIMEOUT_MS, [this] { request_.cancel(); });
  // `so` is held by reference and must outlive the request.
  request_ = rt::runtime().http.get({url}, [this, &so](const rt::HttpReply& reply) {
    timer_.cancel();
    if (!reply.ok()) return;
    so.data["install"] = 1;
    so.flush();
  });
}

}  // namespace quonta
