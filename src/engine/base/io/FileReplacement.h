#pragma once

#include <string>

#include "engine/base/io/Files.h"

namespace engine {

// `ReplaceFile` for content that comes in pieces. They go to a temporary file beside the real one,
// which is deleted unless it is committed. Failures throw `IoError`.
class FileReplacement {
 public:
  explicit FileReplacement(Path path, FileAccess access = FileAccess::Shared);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  void Append(ByteView bytes);
  void Commit();

  // Deletes the temporary files that a crash has left in a folder, and in the folders below it,
  // where nobody is writing.
  static void RemoveLeftovers(const Path& folder);

 private:
  [[noreturn]] void Fail() const;

  Path _path;
  FileAccess _access;
  std::string _temporary;
  FileDescriptor _file;
};

}  // namespace engine
