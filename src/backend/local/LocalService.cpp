#include "backend/local/LocalService.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Sockets.h"
#include "engine/base/Strings.h"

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
                           const Path& siteDir) {
  FileDescriptor listener = ListenOnRememberedPort(dataDir / "port");
  _address = fmt::format("http://{}:{}", LoopbackHost, ListeningPort(listener));
  std::vector<std::string> arguments{"--listen-fd", std::to_string(ChildProcess::PassedDescriptor),
                                     "--data-dir",  dataDir,
                                     "--files",     filesDir,
                                     "--site",      siteDir};
  try {
    _process.emplace(programPath, std::move(arguments), std::move(listener));
  } catch (const IoError& error) {
    Log::Error("[LocalService] {}", error.what());
  }
}

}  // namespace backend
