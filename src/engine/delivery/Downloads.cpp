/*
 * Turns a key into the packs behind it, fetches the missing ones and deletes cached files. Size
 * queries, downloads and cache clearing all start from `PacksNamedBy` and widen its result by
 * `WithDependencies`. A `Download` and its coroutine share one `Plan`: `Run` shortens the list as
 * packs are dealt with, and `Progress` compares what is left with the total taken at the start.
 */
#include "engine/delivery/Downloads.h"

#include "engine/delivery/PackFetch.h"
#include "engine/tasks/Waits.h"

namespace engine::Delivery {
namespace {

using PackList = std::vector<std::shared_ptr<const PackInfo>>;

bool Lists(const PackList& packs, std::string_view name) {
  return std::ranges::any_of(packs, [&](const auto& pack) { return pack->name == name; });
}

// Walks the list while it grows, so dependencies of dependencies are found too. The `Lists` check
// keeps a pack from being added twice, which also ends the walk when packs depend on each other in
// a circle.
PackList WithDependencies(PackList packs) {
  const PackList all = Assets::Packs();
  // An index, because `push_back` may move the elements and would invalidate an iterator.
  for (size_t next = 0; next < packs.size(); ++next) {
    for (const auto& other : all) {
      bool needed = std::ranges::count(packs[next]->dependencies, other->name);
      if (needed && !Lists(packs, other->name)) packs.push_back(other);
    }
  }
  return packs;
}

// With an empty kind, every pack is a candidate and those whose name or labels match remain. With
// a kind, the list starts empty, so only the asset lookup can fill it.
PackList PacksNamedBy(std::string_view key, std::string_view kind = {}) {
  PackList packs = kind.empty() ? Assets::Packs() : PackList();
  std::erase_if(packs, [&](const auto& pack) {
    return pack->name != key && !std::ranges::count(pack->labels, key);
  });
  if (auto asset = Assets::Find(kind, key); asset && packs.empty()) packs.push_back(asset->pack);
  return packs;
}

// Packs on the device are dropped only after the widening, since one of them may still depend on a
// pack that is missing.
PackList MissingFor(PackList named) {
  PackList packs = WithDependencies(std::move(named));
  std::erase_if(packs, [](const auto& pack) { return Assets::FileOf(*pack).has_value(); });
  return packs;
}

int64_t SizeOf(const PackList& packs) {
  int64_t size = 0;
  for (const auto& pack : packs) size += pack->size;
  return size;
}

// Pack files are named "<name>-<hash>.pack".
void DeleteCached(
    const std::function<bool(const std::string& file, const std::string& name)>& doomed) {
  // A folder that cannot be opened gives an empty loop instead of an exception.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::CacheFolder(), ignored)) {
    std::string file = entry.path().filename();
    // Cutting at the last dash lets names hold dashes themselves: "map-north-1a2b.pack" belongs to
    // "map-north".
    if (file.ends_with(".pack") && doomed(file, file.substr(0, file.rfind('-')))) {
      remove(entry, ignored);
    }
  }
}

// A new version of a shipped pack that does not load gives way to the shipped one.
Task<> FetchOrFallBack(const PackInfo& pack) {
  try {
    co_await FetchPack(pack, AddressOf(pack));
  } catch (const Error& error) {
    // Only a refused pack is let go with a warning, and the remaining packs are still fetched. Any
    // other failure ends the whole download.
    if (!Assets::IsRefused(pack)) throw;
    Log::Warning("{}", error.what());
  }
}

}  // namespace

bool IsKnown(std::string_view key) { return !PacksNamedBy(key).empty(); }

int64_t DownloadSize(std::string_view key) { return SizeOf(MissingFor(PacksNamedBy(key))); }

struct Download::Plan {
  // The last is being fetched.
  PackList missing;
  int64_t totalBytes = 0;
};

// The coroutine gets its own strings and a share of the plan, as it may outlive both the caller's
// text and this handle.
Download::Download(std::string_view key, std::string_view kind)
    : _plan(std::make_shared<Plan>()), _task(Run(_plan, std::string(key), std::string(kind))) {}

Task<> Download::Run(std::shared_ptr<Plan> plan, std::string key, std::string kind) {
  co_await NextFrame();
  PackList named = PacksNamedBy(key, kind);
  // Built-in assets are in no pack; for anything else this throws.
  if (named.empty() && !Assets::Exists(kind, key)) Assets::Locate(kind, key);
  plan->missing = MissingFor(named);
  plan->totalBytes = SizeOf(plan->missing);
  // Dependencies come first, so a pack that is there can be used.
  for (; !plan->missing.empty(); plan->missing.pop_back()) {
    const PackInfo& pack = *plan->missing.back();
    // Asked again because another download may have brought the pack since the plan was made.
    if (!Assets::FileOf(pack)) co_await FetchOrFallBack(pack);
  }
}

std::string Download::Failure() const { return FailureOf(_task); }

// With packs of 300 and 100 bytes, the smaller one done and 150 bytes of the other received, 150
// of 400 are left, which gives 0.625.
float Download::Progress() const {
  if (Succeeded()) return 1;
  if (!_plan || _plan->totalBytes <= 0 || _plan->missing.empty()) return 0;
  int64_t left = SizeOf(_plan->missing) - ReceivedBytesOf(*_plan->missing.back());
  return 1 - static_cast<float>(left) / static_cast<float>(_plan->totalBytes);
}

void ClearCache(std::string_view key, const std::vector<std::string>& keptKeys) {
  const PackList named = PacksNamedBy(key), wanted = WithDependencies(named);
  PackList others = Assets::Packs();
  // What stays is every shipped pack, and each other pack that is on the device and not wanted by
  // the key.
  std::erase_if(others, [&](const auto& pack) {
    return !pack->shipped && (Lists(wanted, pack->name) || !Assets::FileOf(*pack));
  });
  for (const std::string& kept : keptKeys) {
    // The key itself is skipped here, or it would protect the very packs it is to delete.
    if (kept != key) std::ranges::copy(PacksNamedBy(kept), std::back_inserter(others));
  }
  const PackList kept = WithDependencies(others);
  DeleteCached([&](auto&, auto& name) { return Lists(wanted, name) && !Lists(kept, name); });
}

void ClearCache() {
  const PackList packs = Assets::Packs();
  DeleteCached([&](auto& file, auto&) {
    // Compares whole file names, hash included, so other versions of a shipped pack are deleted.
    return std::ranges::none_of(packs,
                                [&](auto& pack) { return pack->shipped && pack->file == file; });
  });
}

std::string FailureOf(const Task<>& task) try {
  // `Result` is called just to make the failed task throw, so that the handler below can take the
  // message.
  if (task.Failed()) task.Result();
  return {};
} catch (const std::exception& error) {
  return error.what();
}

}  // namespace engine::Delivery
