/*
 * Answers HTTP requests on loopback with scripted answers or, where no script matches, with those
 * of the sample site. The library calls answerTo on a thread for the connection; it records the
 * request, waits while the matching script says to hang, and hands a copy of the answer to send,
 * which turns it into a response. Scripts, recorded requests and held targets share one mutex, and
 * a change of scripts wakes the waiting threads through one condition variable. The destructor has
 * to release those threads before it can join the listener.
 */
#include "adserver/Server.h"

#include <httplib.h>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <ranges>
#include <set>
#include <sstream>
#include <thread>

#include "adserver/Site.h"

namespace adserver {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

// Splits the raw target without decoding: "/a?x=1&y" gives ("x", "1") and ("y", ""). A target
// without a question mark gives no pairs, and repeated keys stay in order.
std::vector<std::pair<std::string, std::string>> queryOf(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto start = target.find('?');
  std::istringstream query(start == std::string::npos ? "" : target.substr(start + 1));
  for (std::string pair; std::getline(query, pair, '&');) {
    const auto sign = pair.find('=');
    pairs.emplace_back(pair.substr(0, sign), sign == std::string::npos ? "" : pair.substr(sign + 1));
  }
  return pairs;
}

/// A pool of fixed size would fill up with requests that hang.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    // Finished tasks are dropped here, or the list would grow with each connection. The zero wait
    // only asks whether a task is done, so a hanging one does not block the new one.
    std::erase_if(running_, [](const auto& one) {
      return one.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running_.push_back(std::async(std::launch::async, std::move(task)));
  }
  // The future of an async task waits for it when destroyed, so this returns only once every
  // request thread has ended.
  void shutdown() override { running_.clear(); }

 private:
  std::vector<std::future<void>> running_;
};

void send(const Answer& answer, httplib::Response& response) {
  response.status = answer.status;
  if (!answer.location.empty()) response.set_header("Location", answer.location);
  // The body is captured by value because the library calls the provider after the handler has
  // returned, when the answer is gone.
  const auto writeBody = [body = answer.body](httplib::DataSink& sink) {
    return sink.write(body.data(), body.size());
  };
  if (answer.manner == Answer::Manner::ENDLESS) {
    // The provider is called again as long as it returns true, so the body repeats until a write
    // fails or the server stops.
    response.set_chunked_content_provider(answer.contentType,
                                          [=](std::size_t, auto& sink) { return writeBody(sink); });
  } else if (answer.manner == Answer::Manner::CUT) {
    // Twice the body's length is announced but the body is sent once: a page of 58 bytes promises
    // 116. Returning false then makes the library drop the connection.
    response.set_content_provider(answer.body.size() * 2, answer.contentType,
                                  [=](std::size_t, std::size_t, auto& sink) {
                                    writeBody(sink);
                                    return false;
                                  });
  } else {
    response.set_content(answer.body, answer.contentType);
  }
}

}  // namespace

std::string Request::keys() const {
  std::string joined;
  for (const auto& pair : queryOf(target)) joined += (joined.empty() ? "" : " ") + pair.first;
  return joined;
}

std::string Request::value(const std::string& key) const {
  // The first of several equal keys wins.
  for (const auto& [name, text] : queryOf(target)) {
    if (name == key) return text;
  }
  return {};
}

Answer Answer::page(const std::string& title, const std::string& body) {
  return {"<html><head><title>" + title + "</title></head><body>" + body + "</body></html>"};
}

Answer Answer::failure(int status) { return {page("Error", std::to_string(status)).body, status}; }

Answer Answer::garbage() {
  // The generator keeps its default seed, so each call gives the same bytes and a test can be
  // repeated.
  std::mt19937 random;
  std::string bytes(4096, 0);
  for (char& byte : bytes) byte = static_cast<char>(random());
  return {bytes};
}

struct Server::Inside {
  // Call with the mutex held, and use the result only while it is: the pointer leads into the map,
  // where another thread may replace or erase the answer.
  const Answer* scripted(const std::string& path) const {
    // A longer prefix sorts after its own beginning.
    for (const auto& [prefix, answer] : scripts | std::views::reverse) {
      if (path.starts_with(prefix)) return &answer;
    }
    return nullptr;
  }

  bool hangs(const Request& request) const {
    const Answer* answer = scripted(request.path());
    return answer && answer->manner == Answer::Manner::HANG;
  }

  Answer answerTo(const Request& request) {
    // The lock covers recording, waiting and copying the answer; only the wait lets go of it. As
    // the log runs under it too, a log function must not call script, requests or other methods
    // that take the mutex.
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (log) log(request);
    // A multiset, since the same target may be waiting on several threads. Each thread erases just
    // its own entry, whose iterator stays valid while others come and go.
    const auto entry = held.insert(request.target);
    // The script is looked up anew at each wake-up, so a change to another prefix, or to another
    // hanging answer, leaves the request waiting.
    changed.wait(lock, [&] { return !hangs(request); });
    held.erase(entry);
    const Answer* answer = scripted(request.path());
    return answer ? *answer : sampleAnswer(request);
  }

  std::function<void(const Request&)> log;
  httplib::Server http;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Answer> scripts;
  std::vector<Request> requests;
  std::multiset<std::string> held;
};

Server::Server(int port, std::function<void(const Request&)> log) : inside_(std::make_unique<Inside>()) {
  httplib::Server& http = inside_->http;
  inside_->log = std::move(log);
  // The library takes ownership of the raw pointer and deletes the queue when it stops listening.
  http.new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
  // An idle connection would hold up the destructor.
  http.set_keep_alive_max_count(1);
  http.set_tcp_nodelay(true);
  // The library's own options would let two servers share one port.
  http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    send(inside_->answerTo({request.target, request.get_header_value("Content-Type")}), response);
  });

  // Port 0 yields the port that the system picked, a given port yields itself, and failure in
  // either case yields -1.
  inside_->port = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
  if (inside_->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  // The reference stays good because the HTTP server lives on the heap inside Inside, which the
  // destructor keeps until this thread is joined.
  inside_->listener = std::thread([&http] { http.listen_after_bind(); });
  // A server that is not running yet cannot be stopped.
  while (!http.is_running()) std::this_thread::yield();
}

Server::~Server() {
  {
    const std::lock_guard lock(inside_->mutex);
    // With no scripts left nothing hangs, and requests still to come get the sample site's
    // answers. Without this the join below would wait for the held threads for ever.
    inside_->scripts.clear();
  }
  inside_->changed.notify_all();
  inside_->http.stop();
  inside_->listener.join();
}

std::string Server::host() const { return std::string(LOOPBACK) + ":" + std::to_string(inside_->port); }

std::string Server::config() const { return sampleConfig(host()); }

void Server::script(const std::string& prefix, Answer answer) {
  const std::lock_guard lock(inside_->mutex);
  inside_->scripts[prefix] = std::move(answer);
  inside_->changed.notify_all();
}

void Server::unscript(const std::string& prefix) {
  const std::lock_guard lock(inside_->mutex);
  inside_->scripts.erase(prefix);
  inside_->changed.notify_all();
}

std::vector<Request> Server::requests(const std::string& prefix) const {
  const std::lock_guard lock(inside_->mutex);
  std::vector<Request> found = inside_->requests;
  std::erase_if(found, [&](const Request& request) { return !request.path().starts_with(prefix); });
  return found;
}

void Server::forgetRequests() {
  const std::lock_guard lock(inside_->mutex);
  inside_->requests.clear();
}

bool Server::holds(const std::string& address) const {
  const std::string origin = url("");
  if (!address.starts_with(origin)) return false;
  // What follows the origin is the target as the client sends it, query included, so it can be
  // compared with the held ones.
  const Request request{address.substr(origin.size())};
  const std::lock_guard lock(inside_->mutex);
  // Both checks are needed: after a script changes, a target stays in the held set until its
  // thread has woken up.
  return inside_->held.contains(request.target) && inside_->hangs(request);
}

}  // namespace adserver
