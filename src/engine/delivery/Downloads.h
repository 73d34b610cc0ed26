// Downloading packs, and deleting them again. A `key` is a label, a pack's name or an asset's key,
// and stands for those packs together with all that they depend on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/delivery/Catalogs.h"

namespace engine::Delivery {

// Whether any catalog lists it.
bool IsKnown(std::string_view key);
// The bytes still to fetch: 0 when all is on the device, and for an unknown key.
int64_t DownloadSize(std::string_view key);

// A handle to a download. It needs no releasing: the download runs on without it.
class Download {
 public:
  // Counts as done.
  Download() = default;
  // Starts it; it is never done before the next frame. An empty `kind` stands for any key, and
  // another for an asset of that kind only.
  explicit Download(std::string_view key, std::string_view kind = {});

  bool IsDone() const { return _task.IsDone(); }
  bool Succeeded() const { return _task.Succeeded(); }
  // The message of its failure (see `Error`), or nothing.
  std::string Failure() const;
  // From 0 to 1, of the bytes that were missing at the start.
  float Progress() const;

  // Throws `Error`, or `AssetError` for an unknown key.
  Task<> Completion() const { return _task; }
  auto operator co_await() const { return _task.operator co_await(); }

 private:
  struct Plan;
  static Task<> Run(std::shared_ptr<Plan> plan, std::string key, std::string kind);

  std::shared_ptr<Plan> _plan;
  Task<> _task;
};

// Deletes the key's downloaded packs, older versions too, but for those that another pack on the
// device depends on, and those that the kept keys (content that is still downloaded, which a pack
// of the key may also need) name or depend on. Assets that are loaded stay usable.
void ClearCache(std::string_view key, const std::vector<std::string>& keptKeys = {});
// Deletes all downloaded packs but those that stand in for shipped ones.
void ClearCache();

// The message of what a task threw; empty unless it has failed.
std::string FailureOf(const Task<>& task);

}  // namespace engine::Delivery
