#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace adserver {

/// A request as it arrived.
struct Request {
  /// The path with its query, not decoded.
  std::string target;
  std::string contentType;

  std::string path() const { return target.substr(0, target.find('?')); }
  /// The query's keys in their order, joined by blanks: "app_id xram".
  std::string keys() const;
  /// As it was sent, not decoded; empty if the key is missing.
  std::string value(const std::string& key) const;
};

struct Answer {
  enum class Manner {
    WHOLE,
    /// Says nothing until the path gets another answer, and then gives that one.
    HANG,
    /// Repeats the body for ever.
    ENDLESS,
    /// Breaks the connection in the middle of the body.
    CUT
  };

  std::string body;
  int status = 200;
  std::string contentType = "text/html; charset=utf-8";
  std::string location;
  Manner manner = Manner::WHOLE;

  static Answer text(std::string body) { return {std::move(body)}; }
  static Answer page(const std::string& title, const std::string& body = "");
  /// With a page whose title, "Error", would pass for a good one.
  static Answer failure(int status);
  static Answer redirect(std::string location) { return {.status = 302, .location = std::move(location)}; }
  static Answer hang() { return {.manner = Manner::HANG}; }
  static Answer endless() { return {.body = std::string(4096, 'x'), .manner = Manner::ENDLESS}; }
  static Answer cut() { return {.body = page("Half").body, .manner = Manner::CUT}; }
  /// Bytes that are no text and no picture.
  static Answer garbage();
};

/// The app, push and statistics servers in one, on loopback. It serves from its own threads for as long as it
/// lives, answers from the sample site unless told otherwise, and keeps every request.
class Server {
 public:
  /// Port 0 takes a free one. Throws `std::runtime_error` if the port cannot be had. `log` is called on the
  /// server's threads, one call at a time.
  explicit Server(int port = 0, std::function<void(const Request&)> log = {});
  ~Server();

  /// "127.0.0.1:port"
  std::string host() const;
  std::string url(const std::string& target) const { return "http://" + host() + target; }
  /// The text of a config file that points the game at this server.
  std::string config() const;

  /// From now on, paths that begin with `prefix` get this answer. The longest prefix wins.
  void script(const std::string& prefix, Answer answer);
  void unscript(const std::string& prefix);

  /// The requests so far whose path begins with `prefix`, in the order they arrived.
  std::vector<Request> requests(const std::string& prefix = "") const;
  void forgetRequests();
  /// Whether a request for the address has arrived and is being left to hang.
  bool holds(const std::string& url) const;

 private:
  struct Inside;
  std::unique_ptr<Inside> inside_;
};

}  // namespace adserver
