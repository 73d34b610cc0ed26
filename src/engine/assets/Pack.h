#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace engine {

struct PackEntry {
  // Its path in the pack, without extensions.
  std::string name;
  std::string kind;
  Json meta;
  Bytes bytes;
};

// Thrown for a pack file that is cut short, altered or not a pack at all.
class DamagedPack : public DecodeError {
 public:
  using DecodeError::DecodeError;
};

// An open pack file: a signature, a JSON index, and the bytes of the entries. The index and each
// entry carry a SHA-256 that is checked as they are read, so opening costs little whatever the
// size. A cut or altered file throws `DamagedPack`. Reading is safe from any thread.
class Pack {
 public:
  explicit Pack(const Path& path);

  static Bytes Encode(const std::vector<PackEntry>& entries);

  const Json& Meta(const std::string& kind, const std::string& name) const;
  Bytes Read(const std::string& kind, const std::string& name) const;

 private:
  const Json& IndexOf(const std::string& kind, const std::string& name) const;
  [[noreturn]] void Refuse(std::string_view reason) const;

  Path _path;
  ReadableFile _file;
  uint64_t _dataStart = 0;
  std::map<std::pair<std::string, std::string>, Json> _index;
};

}  // namespace engine
