#include "engine/delivery/PackFetch.h"

#include <fmt/core.h>

#include "engine/base/io/FileReplacement.h"
#include "engine/delivery/Catalogs.h"
#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Worker.h"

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

// A pack lies here until it has been read back.
constexpr std::string_view UncheckedSuffix = ".unchecked";

void RemoveUnchecked(const Path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (entry.path().string().ends_with(UncheckedSuffix)) remove(entry, ignored);
  }
}

// Opens the pack as the app would, and reads every entry that the catalog lists as its loader
// would, each checked against its own hash first: hashes that match say only that the bytes came
// as they were sent. Empty when it loads, else why not. Runs on a worker.
std::string ReadBack(const Path& file, const PackInfo& pack) try {
  Assets::ReadBack(Pack(file), std::make_shared<const PackInfo>(pack));
  return {};
} catch (const std::exception& error) {
  return error.what();
}

// The place for the pack in the cache.
Path MakeRoom(const PackInfo& pack, std::string_view what) {
  const Path& folder = Assets::CacheFolder();
  auto path = PathInside(folder, pack.file);
  if (!path || pack.sha256.empty()) {
    Fail(HttpFailure::WrongContent, what, "The catalog gives it an unsafe name or no SHA-256");
  }
  if (folder.empty()) Fail(HttpFailure::WriteFailure, what, "There is no cache folder");
  if (!std::exchange(state.cacheWasSwept, true)) {
    FileReplacement::RemoveLeftovers(folder);
    RemoveUnchecked(folder);
  }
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
  Path place = MakeRoom(pack, what);
  Path unchecked = place.string() + std::string(UncheckedSuffix);
  auto call = std::make_unique<HttpCall>(HttpRequest{
      .url = address, .saveTo = unchecked, .sizeLimit = pack.size, .sha256 = pack.sha256});
  Task<> completion = call->Completion();
  state.fetches[pack.file].call = std::move(call);
  // Until the pack is in place or refused, whoever asks for it joins this.
  std::shared_ptr<void> forget(nullptr, [file = pack.file](void*) { state.fetches.erase(file); });
  co_await completion;
  ThrowIfFailed(state.fetches.at(pack.file).call->Response(), what);

  // A pack whose catalog vouches for it may still be no pack at all.
  std::string problem =
      co_await RunOnWorker([unchecked, pack] { return ReadBack(unchecked, pack); });
  std::error_code error;
  if (!problem.empty()) {
    std::filesystem::remove(unchecked, error);
    Assets::Refuse(pack);
    // To the child it is as if it had not come: the tile offers it again, with the connection's
    // popup.
    throw Error(fmt::format("Cannot download {}: Failed to receive data. It does not load: {}",
                            what, problem));
  }
  std::filesystem::rename(unchecked, place, error);
  if (error) {
    std::string cause = error.message();
    std::filesystem::remove(unchecked, error);
    Fail(HttpFailure::WriteFailure, what, cause);
  }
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
