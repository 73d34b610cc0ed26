// Whole-file reading and writing. Failures throw `IoError`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/data/Bytes.h"

namespace engine {

using Path = std::filesystem::path;

Bytes ReadFile(const Path& path);
std::string ReadTextFile(const Path& path);

enum class FileAccess { Shared, OwnerOnly };

// Writes a temporary file, syncs it and renames it over `path`, making the folder if need be:
// whatever happens, the file holds its old content or its new content.
void ReplaceFile(const Path& path, ByteView content, FileAccess access = FileAccess::Shared);

// The one way to turn a name from outside into a path. None when the name is empty or absolute,
// holds a NUL, or has a ".." segment.
std::optional<Path> PathInside(const Path& root, std::string_view name);

// A folder that is deleted, with all in it, when this goes out of scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Location() const { return _path; }
  Path operator/(const Path& name) const { return _path / name; }

 private:
  Path _path;
};

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
  }
  ~FileDescriptor();

  int Get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }
  int Release() { return std::exchange(_descriptor, -1); }

 private:
  int _descriptor;
};

// An open file to read ranges from, on any thread. It stays readable if the file is deleted.
class ReadableFile {
 public:
  explicit ReadableFile(const Path& path);

  uint64_t Size() const { return _size; }
  Bytes Read(uint64_t offset, uint64_t count) const;

 private:
  Path _path;
  FileDescriptor _file;
  uint64_t _size = 0;
};

}  // namespace engine
