#include "engine/delivery/PackFetch.h"

#include <fmt/core.h>

#include "engine/base/io/FileReplacement.h"
#include "engine/delivery/Catalogs.h"
#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"

namespace engine::Delivery {
namespace {

struct Fetch {
  std::unique_ptr<HttpCall> call;
  Task<> task;
};

struct State {
  // By the pack's file name.
  std::map<std::string, Fetch> fetches;
  bool cacheWasSwept = false;
} state;

const FrameStep forget(Phase::Shutdown, [] { state = {}; });

[[noreturn]] void Fail(HttpFailure failure, std::string_view what, std::string_view detail) {
  using enum HttpFailure;
  bool refused = failure == ProtocolError || failure == WrongContent || failure == UnknownError;
  const char* cause = failure == WriteFailure ? "Unable to write data. "
                      : refused               ? ""
                                              : "Failed to receive data. ";
  throw Error(fmt::format("Cannot download {}: {}{}", what, cause, detail));
}

// The place for the pack in the cache.
Path MakeRoom(const PackInfo& pack, std::string_view what) {
  const Path& folder = Assets::CacheFolder();
  auto path = PathInside(folder, pack.file);
  if (!path || pack.sha256.empty()) {
    Fail(HttpFailure::WrongContent, what, "The catalog gives it an unsafe name or no SHA-256");
  }
  if (folder.empty()) Fail(HttpFailure::WriteFailure, what, "There is no cache folder");
  if (!std::exchange(state.cacheWasSwept, true)) FileReplacement::RemoveLeftovers(folder);
  try {
    std::error_code ignored;
    create_directories(folder, ignored);
    if (Device::FreeBytes(folder) < pack.size) throw IoError("The disk is full");
  } catch (const IoError& error) {
    Fail(HttpFailure::WriteFailure, what, error.what());
  }
  return *path;
}

Task<> Run(PackInfo pack, std::string address) {
  std::string what = fmt::format("the pack '{}'", pack.name);
  auto call = std::make_unique<HttpCall>(HttpRequest{.url = address,
                                                     .saveTo = MakeRoom(pack, what),
                                                     .sizeLimit = pack.size,
                                                     .sha256 = pack.sha256});
  Task<> completion = call->Completion();
  state.fetches[pack.file].call = std::move(call);
  co_await completion;
  call = std::move(state.fetches.extract(pack.file).mapped().call);
  ThrowIfFailed(call->Response(), what);
}

}  // namespace

Task<> FetchPack(const PackInfo& pack, std::string address) {
  if (auto found = state.fetches.find(pack.file); found != state.fetches.end()) {
    return found->second.task;
  }
  Task<> task = Run(pack, std::move(address));
  task.IgnoreFailure();
  // This handle also keeps a waiter that is stopped from taking the transfer with it.
  if (task.IsRunning()) state.fetches[pack.file].task = task;
  return task;
}

int64_t ReceivedBytesOf(const PackInfo& pack) {
  auto found = state.fetches.find(pack.file);
  return found == state.fetches.end() ? 0 : found->second.call->ReceivedBytes();
}

void ThrowIfFailed(const HttpResponse& reply, std::string_view what) {
  if (!reply.Ok()) Fail(reply.failure, what, reply.error);
}

}  // namespace engine::Delivery
