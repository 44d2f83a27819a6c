/*
 * Fetches web addresses through libcurl's multi interface, polled by a timer on the loop while
 * there are requests. `get` only queues a transfer; `poll` drops abandoned ones, starts new ones,
 * lets libcurl work and then calls back for those that finished. The returned subscription holds
 * the callback and the transfer has only a weak link to it, so letting the subscription go
 * abandons the request.
 */
#include "runtime/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "runtime/net/Url.h"

namespace rt {

namespace {

constexpr double POLL_MILLISECONDS = 10;
constexpr long MOST_REDIRECTS = 8;
constexpr long SILENCE_SECONDS = 60;
constexpr const char* PROTOCOLS = "http,https";

// Shared by all `Http` objects; while it is set and returns true for an address, `poll` blocks on
// that transfer.
Http::Lockstep lockstep;

}  // namespace

struct Http::Session {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

struct Http::Caller : Subscription::State {
  Callback done;
};

class Http::Transfer {
 public:
  // The address is copied before the request is moved from, which holds because `reply` is
  // declared ahead of `request_`.
  Transfer(HttpRequest request, std::weak_ptr<Caller> waiting)
      : caller(std::move(waiting)), reply{.url = request.url}, request_(std::move(request)) {
    if (isWebUrl(request_.url)) return;
    // Reported through the callback by a later poll, not from within `get`.
    reply.error = "not an http or https address with a host";
    finished = true;
  }
  ~Transfer() {
    // Must happen before the members go, as libcurl wants a handle taken out of its multi handle
    // before cleanup. The session therefore has to outlive the transfers started on it.
    if (easy_) curl_multi_remove_handle(multi_, easy_.get());
  }

  bool waitsToStart() const { return !finished && !easy_; }

  void start(CURLM* multi) {
    multi_ = multi;
    easy_.reset(curl_easy_init());
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    set(CURLOPT_CONNECTTIMEOUT, SILENCE_SECONDS);
    set(CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request waits for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // A proxy named in the environment cannot reach this machine's own server.
    if (request_.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
    if (!request_.contentType.empty()) {
      headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str()));
      set(CURLOPT_HTTPHEADER, headers_.get());
    }
    curl_multi_add_handle(multi_, easy_.get());
  }

  void finish(CURLcode result) {
    finished = true;
    reply.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
    if (info<long>(CURLINFO_REDIRECT_COUNT) > 0) reply.url = info<char*>(CURLINFO_EFFECTIVE_URL);
    if (result != CURLE_OK) {
      reply.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result);
      reply.body.clear();
    } else if (reply.status / 100 != 2) {
      // Unlike after a failed transfer the body is kept, so a 404 still carries its page.
      reply.error = "status " + std::to_string(reply.status);
    }
  }

  const std::weak_ptr<Caller> caller;
  HttpReply reply;
  bool finished = false;

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking less than was offered makes libcurl abort with a write error. With a limit of 1000
    // and 900 bytes held, 100 more are taken but 101 are refused.
    if (transfer.reply.body.size() + count > transfer.request_.maxBytes) return 0;
    transfer.reply.body.append(bytes, count);
    return count;
  }

  // libcurl reads the value as a variadic argument, so a number must be passed as `long`, not
  // `int`.
  void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  template <class T>
  T info(CURLINFO what) const {
    T value{};
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  HttpRequest request_;
  CURLM* multi_ = nullptr;
  // libcurl does not copy the list, so it is declared before `easy_` and thereby freed after it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

Http::Http(Loop& loop) : loop_(loop) {}

Http::~Http() = default;

void Http::setLockstep(Lockstep keepWaiting) { lockstep = std::move(keepWaiting); }

Subscription Http::get(HttpRequest request, Callback done) {
  auto caller = std::make_shared<Caller>();
  caller->done = std::move(done);
  transfers_.push_back(std::make_unique<Transfer>(std::move(request), caller));
  if (!polling_.active()) polling_ = loop_.every(POLL_MILLISECONDS, [this] { poll(); });
  return Subscription(std::move(caller));
}

// Counts finished requests whose callback is still due, but not abandoned ones.
int Http::pending() const {
  return static_cast<int>(
      std::ranges::count_if(transfers_, [](const auto& transfer) { return !transfer->caller.expired(); }));
}

void Http::poll() {
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->caller.expired(); });
  for (const auto& transfer : transfers_) {
    if (transfer->waitsToStart()) {
      if (!session_) session_ = std::make_unique<Session>();
      transfer->start(session_->multi.get());
    }
    // A transfer that is not finished has been started by now, so the session exists.
    while (lockstep && !transfer->finished && lockstep(transfer->reply.url)) {
      curl_multi_poll(session_->multi.get(), nullptr, 0, 1, nullptr);
      advance();
    }
  }
  if (session_) advance();
  deliver();
  // Checked after the callbacks, since they may have queued new requests.
  if (transfers_.empty()) polling_.cancel();
}

void Http::advance() {
  int left = 0;
  curl_multi_perform(session_->multi.get(), &left);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &left)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
  }
}

void Http::deliver() {
  // Taken out first: a callback may make and abandon requests.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers_) {
    if (transfer->finished) finished.push_back(std::move(transfer));
  }
  std::erase(transfers_, nullptr);
  for (const auto& transfer : finished) {
    // The lock fails if an earlier callback dropped this subscription; otherwise it keeps the
    // callback alive while it runs.
    const auto caller = transfer->caller.lock();
    if (caller && std::exchange(caller->active, false)) caller->done(transfer->reply);
  }
}

}  // namespace rt
