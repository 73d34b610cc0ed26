#pragma once

#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "engine/process/ChildProcess.h"

namespace backend {

// Runs zolt-service for as long as it lives. Make it on the main thread.
//
// The port is bound here and handed to the child, so `Address` can be used at once: an early
// request waits for the service instead of being refused. The port is remembered in `dataDir`,
// since the app stores addresses between runs; when it is taken, another is chosen.
//
// When the program cannot be started that is logged, and the address refuses connections like
// any backend that is down.
class LocalService {
 public:
  LocalService(const engine::Path& programPath, const engine::Path& dataDir,
               const engine::Path& filesDir, const engine::Path& siteDir);

  // Such as "http://127.0.0.1:40123", without a trailing slash.
  const std::string& Address() const { return _address; }

 private:
  std::string _address;
  std::optional<engine::ChildProcess> _process;
};

}  // namespace backend
