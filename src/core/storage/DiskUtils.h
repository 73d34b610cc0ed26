#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"

class ISpaceChecker {
 public:
  virtual ~ISpaceChecker() = default;
  // In bytes.
  virtual int64_t GetAvailableSpace(const Path& path) = 0;
};

class IFileDirectories {
 public:
  virtual ~IFileDirectories() = default;
  virtual std::vector<Path> GetDirectories() = 0;
};

// Questions about the disk, and writes to it, that log their failures and never throw.
class DiskUtils {
 public:
  // Replaces the platform's own answers until the engine shuts down; null keeps them.
  static void Init(std::unique_ptr<ISpaceChecker> spaceChecker = {},
                   std::unique_ptr<IFileDirectories> fileDirectories = {});

  // Whole megabytes, or bytes, on the volume of `path` (by default the persistent data folder); -1
  // when that cannot be found out.
  static int64_t CheckAvailableSpace(const Path& path = {}, bool inBytes = false);

  // The app's folders for large files, the primary one first. There is always one.
  static std::vector<Path> GetFilesPaths();

  // Replaces the file as a whole, in a folder that exists. After a failure it is as it was.
  static bool WriteBytes(ByteView obj, const Path& filePath);
};
