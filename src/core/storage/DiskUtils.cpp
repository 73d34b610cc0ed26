#include "core/storage/DiskUtils.h"

#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"

namespace {

constexpr int64_t Megabyte = 1024 * 1024;

struct SpaceChecker : ISpaceChecker {
  int64_t GetAvailableSpace(const Path& path) override { return Device::FreeBytes(path); }
};

struct FileDirectories : IFileDirectories {
  std::vector<Path> GetDirectories() override { return {Device::DataFolder()}; }
};

std::unique_ptr<ISpaceChecker> space = std::make_unique<SpaceChecker>();
std::unique_ptr<IFileDirectories> directories = std::make_unique<FileDirectories>();

const FrameStep usePlatformAgain(Phase::Shutdown, [] { DiskUtils::Init(); });

}  // namespace

void DiskUtils::Init(std::unique_ptr<ISpaceChecker> spaceChecker,
                     std::unique_ptr<IFileDirectories> fileDirectories) {
  space = spaceChecker ? std::move(spaceChecker) : std::make_unique<SpaceChecker>();
  directories = fileDirectories ? std::move(fileDirectories) : std::make_unique<FileDirectories>();
}

int64_t DiskUtils::CheckAvailableSpace(const Path& path, bool inBytes) {
  try {
    int64_t bytes = space->GetAvailableSpace(path.empty() ? Device::DataFolder() : path);
    return inBytes ? bytes : bytes / Megabyte;
  } catch (const std::exception& error) {
    Log::Error("DiskUtil: Error occured while trying to get available disk space\n{}",
               error.what());
    return -1;
  }
}

std::vector<Path> DiskUtils::GetFilesPaths() {
  try {
    std::vector<Path> folders = directories->GetDirectories();
    if (!folders.empty()) return folders;
  } catch (const std::exception& error) {
    Log::Error(
        "DiskUtils: Error occured while trying to get app external files paths. "
        "The persistent data folder will be used.\n{}",
        error.what());
  }
  return {Device::DataFolder()};
}

bool DiskUtils::WriteBytes(ByteView obj, const Path& filePath) {
  try {
    if (!is_directory(absolute(filePath).parent_path())) {
      throw IoError("There is no folder for " + filePath.string());
    }
    ReplaceFile(filePath, obj);
    return true;
  } catch (const std::exception& error) {
    Log::Error("DiskUtils: Error occured while trying write bytes\n{}", error.what());
    return false;
  }
}
