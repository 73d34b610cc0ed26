/*
 * Stores rendered entries in files named by the hash of their key, and renders when a file is
 * absent or cannot be read. There is no lock: two callers that miss the same key both render it
 * and both write the file.
 */
#include "tools/media/MediaCache.h"

#include <chrono>
#include <mutex>

namespace tools {

using namespace engine;

namespace {

using FileClock = std::filesystem::file_time_type::clock;
constexpr std::chrono::days KeepUnusedFor{14};

// Each field follows its length, in the order in which Deserialise takes them.
Bytes Serialise(const std::vector<PackEntry>& entries) {
  Bytes bytes;
  AppendNumber<uint32_t>(bytes, entries.size());
  for (const PackEntry& entry : entries) {
    std::string meta = entry.meta.Dump();
    for (ByteView field :
         {AsBytes(entry.name), AsBytes(entry.kind), AsBytes(meta), ByteView(entry.bytes)}) {
      AppendNumber<uint32_t>(bytes, field.size());
      Append(bytes, field);
    }
  }
  return bytes;
}

std::vector<PackEntry> Deserialise(ByteView bytes) {
  ByteReader reader(bytes);
  auto field = [&] { return reader.Take(reader.Read<uint32_t>()); };
  std::vector<PackEntry> entries;
  for (uint32_t count = reader.Read<uint32_t>(); count > 0; --count) {
    PackEntry& entry = entries.emplace_back();
    entry.name = AsText(field());
    entry.kind = AsText(field());
    entry.meta = Json::Parse(AsText(field()));
    Append(entry.bytes, field());
  }
  return entries;
}

}  // namespace

std::vector<PackEntry> MediaCache::Get(
    const std::string& key, const std::function<std::vector<PackEntry>()>& render) const {
  Path file = _folder / Sha256(AsBytes(MEDIA_VERSION + key));
  std::error_code missing;
  // One call both finds out whether the file is there and marks it as used, which ForgetUnused
  // goes by.
  std::filesystem::last_write_time(file, FileClock::now(), missing);
  if (!missing) {
    try {
      return Deserialise(ReadFile(file));
    } catch (const std::runtime_error&) {
      // Damaged, or forgotten by another process just now: it is rendered again.
    }
  }
  // Outside the `try`, so a failure to render reaches the caller and nothing is stored.
  Bytes bytes = Serialise(render());
  ReplaceFile(file, bytes);
  static std::once_flag oncePerRun;
  // Runs after a file was written, so the folder is there to be listed.
  std::call_once(oncePerRun, [this] { ForgetUnused(); });
  // Read back, so that a first run gives exactly what later runs give.
  return Deserialise(bytes);
}

void MediaCache::ForgetUnused() const {
  std::error_code gone;
  for (const auto& file : std::filesystem::directory_iterator(_folder)) {
    // On failure the time comes back as the earliest possible, which looks old; `!gone` then
    // prevents the removal.
    if (file.last_write_time(gone) < FileClock::now() - KeepUnusedFor && !gone) {
      std::filesystem::remove(file, gone);
    }
  }
}

}  // namespace tools
