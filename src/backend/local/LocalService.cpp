#include "backend/local/LocalService.h"

#include <fcntl.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/io/Sockets.h"

namespace backend {
namespace {

using namespace engine;

FileDescriptor ListenOnRememberedPort(const Path& portFile) {
  try {
    if (auto port = ParseNumber<uint16_t>(Trim(ReadTextFile(portFile))); port && *port != 0) {
      return ListenOnLoopback(*port);
    }
  } catch (const IoError& error) {
    Log::Debug("[LocalService] Choosing a new port. {}", error.what());
  }
  FileDescriptor listener = ListenOnLoopback(0);
  try {
    ReplaceFile(portFile, AsBytes(std::to_string(ListeningPort(listener))));
  } catch (const IoError& error) {
    Log::Warning("[LocalService] {}", error.what());
  }
  return listener;
}

}  // namespace

LocalService::LocalService(const Path& programPath, const Path& dataDir, const Path& filesDir,
                           const Path& siteDir, Clock::time_point now)
    : _program(programPath),
      _arguments{"--listen-fd", std::to_string(ChildProcess::PassedDescriptor),
                 "--data-dir",  dataDir,
                 "--files",     filesDir,
                 "--site",      siteDir},
      _listener(ListenOnRememberedPort(dataDir / "port")) {
  _address = fmt::format("http://{}:{}", LoopbackHost, ListeningPort(_listener));
  Start(now);
}

void LocalService::KeepRunning(Clock::time_point now) {
  if (!_process) return;
  std::optional<int> status = _process->ExitStatus();
  if (!status) return;
  _process.reset();
  _shortRuns = now - _startedAt < ShortestRun ? _shortRuns + 1 : 0;
  if (_shortRuns >= MostShortRuns) {
    Log::Error(
        "[LocalService] The service ended with status {}, soon after each of its last {} "
        "starts; it is not started again in this run",
        *status, MostShortRuns);
    GiveUp();
    return;
  }
  Log::Warning("[LocalService] The service ended with status {}; starting it again", *status);
  Start(now);
}

std::optional<pid_t> LocalService::ProcessId() const {
  return _process ? std::optional(_process->Id()) : std::nullopt;
}

void LocalService::Start(Clock::time_point now) {
  try {
    FileDescriptor passed(fcntl(_listener.Get(), F_DUPFD_CLOEXEC, 0));
    if (!passed) {
      throw IoError(fmt::format("Cannot pass the service's socket: {}",
                                std::generic_category().message(errno)));
    }
    _process.emplace(_program, _arguments, std::move(passed));
    _startedAt = now;
  } catch (const IoError& error) {
    Log::Error("[LocalService] {}", error.what());
    GiveUp();
  }
}

// Requests are refused from now on, rather than waiting in the socket for nobody.
void LocalService::GiveUp() { _listener = FileDescriptor(); }

}  // namespace backend
