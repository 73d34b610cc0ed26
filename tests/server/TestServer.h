#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/io/Files.h"

// A web server on the loopback that answers as a test tells it to, and with 404 otherwise.
//
//   TestServer server;
//   server.On("/v1/account/login", {.body = R"({"Data":true})"});
//   Application::Launch().server = server.Address();
class TestServer {
 public:
  struct Request {
    std::string method;
    // The path, and the path with its query.
    std::string path, target;
    // By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    // A request for a range gets 206 and its piece of the body, in place of 200.
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // After so many bytes of the body the connection is closed, or the rest waits for `Release`.
    std::optional<size_t> cutAfter, holdAfter;
    // Not even the status is sent until `Release`.
    bool hold = false;
    // Sent in pieces, with no length announced.
    bool chunked = false;
  };

  // Runs on one of the server's threads, but never two at a time.
  using Handler = std::function<Reply(const Request&)>;

  // With an identity (see `MakeIdentity`) it speaks TLS; with an authority, only to clients whose
  // certificate that one vouches for.
  explicit TestServer(const engine::Path& identity = {}, const engine::Path& clientAuthority = {});
  ~TestServer();

  // As "http://127.0.0.1:40123", and then `path`.
  std::string Address(std::string_view path = {}) const;
  // An address where connections are refused.
  static std::string DeadAddress() { return "http://127.0.0.1:1"; }

  // For any method. A path that ends in "*" stands for all that begin so; the latest match wins.
  void On(std::string path, Reply reply);
  void Handle(std::string path, Handler handler);
  // Serves "<prefix>/<name>" from the folder.
  void ServeFolder(const std::string& prefix, engine::Path folder);
  // Lets the replies go on that are held now.
  void Release();

  // Those that have come so far: all, or those for a path as above.
  std::vector<Request> Requests(std::string_view path = "*") const;

  // Passes a request on to the server at `address` as the client made it, cookies included, and
  // gives back its answer; 502 when none comes. For a test that stands in front of a real server.
  static Reply Forward(const std::string& address, const Request& request);

 private:
  class Running;
  std::unique_ptr<Running> _running;
};
