#pragma once

#include "server/TestServer.h"
#include "service/Server.h"
#include "support/EngineTest.h"

// The app's own service, started on a folder of its own, with a test server in front of it that a
// journey has answer in its place: `--server` is then `front.Address()`.
struct FrontedService {
  FrontedService() { backend.Start(); }

  TestServer::Reply Forward(const TestServer::Request& request) const {
    return TestServer::Forward(backend.Address(), request);
  }

  TemporaryFolder scratch;
  service::Server backend{{.dataDir = scratch / "service",
                           .filesDir = BuildFolder() / "content",
                           .siteDir = BuildFolder() / "site"}};
  TestServer front;
};
