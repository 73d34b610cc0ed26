#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/io/Files.h"
#include "engine/process/ChildProcess.h"

namespace backend {

// Runs zolt-service for as long as it lives, and starts it again when it ends during the run. Make
// it, and call `KeepRunning`, on the main thread.
//
// The port is bound here and handed to the child, so `Address` can be used at once: an early
// request waits for the service instead of being refused. The socket stays open here too, so a
// request made while the service starts again waits as well. The port is remembered in
// `dataDir`, since the app stores addresses between runs; when it is taken, another is chosen.
//
// When the program cannot be started, or ends soon after each of its last few starts, that is
// logged, and the address refuses connections like any backend that is down.
class LocalService {
 public:
  using Clock = std::chrono::steady_clock;

  // A run shorter than this counts as a failure to start.
  static constexpr auto ShortestRun = std::chrono::seconds(10);
  // The service is given up after this many short runs in a row.
  static constexpr int MostShortRuns = 3;

  LocalService(const engine::Path& programPath, const engine::Path& dataDir,
               const engine::Path& filesDir, const engine::Path& siteDir,
               Clock::time_point now = Clock::now());

  // Such as "http://127.0.0.1:40123", without a trailing slash.
  const std::string& Address() const { return _address; }

  // Starts the service again if it has ended. Cheap enough for every frame; never waits.
  void KeepRunning(Clock::time_point now = Clock::now());

  // The running program's process, if there is one.
  std::optional<pid_t> ProcessId() const;

 private:
  void Start(Clock::time_point now);
  void GiveUp();

  engine::Path _program;
  std::vector<std::string> _arguments;
  std::string _address;
  engine::FileDescriptor _listener;
  std::optional<engine::ChildProcess> _process;
  Clock::time_point _startedAt;
  int _shortRuns = 0;
};

}  // namespace backend
