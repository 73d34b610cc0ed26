#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/io/Files.h"

namespace service {

// PEM files. Only clients with a certificate from `clientAuthority` are served.
struct TlsOptions {
  engine::Path certificate;
  engine::Path key;
  engine::Path clientAuthority;
};

struct ServerOptions {
  // Gets the database and the outbox; made if need be.
  engine::Path dataDir;
  // Served under /content/.
  engine::Path filesDir;
  // The store, events, tests and pages. The build links "site" in its folder to the product's.
  engine::Path siteDir;
  // 0 takes any free port.
  uint16_t port = 0;
  std::optional<TlsOptions> tls;
};

// The whole service, on threads of its own. docs/backend/service.md lists what it answers.
//
//   service::Server server({.dataDir = folder / "data", .filesDir = folder, .siteDir = "site"});
//   server.Start();
//   Get(server.Address() + "/v1/store/state");
class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();

  // Requests can be sent as soon as these return. Both throw when the port, the site, the database
  // or a certificate is unusable. Started again after `Stop`, it takes the port that it had.
  void Start();
  void Start(engine::FileDescriptor listeningSocket);
  // Refuses new connections, and waits for the requests under way.
  void Stop();

  uint16_t Port() const { return _options.port; }
  // Such as "http://127.0.0.1:40123", without a trailing slash.
  std::string Address() const;

 private:
  class Running;

  ServerOptions _options;
  std::unique_ptr<Running> _running;
};

}  // namespace service
