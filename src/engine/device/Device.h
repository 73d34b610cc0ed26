// The machine that the app runs on. All that can be set here is forgotten at shutdown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/io/Files.h"

namespace engine::Device {

// Each lies below the launch's data folder, and is made when asked for.

// The persistent data folder. It holds only what the app's own code writes there.
Path DataFolder();
// For files that can be made or fetched again.
Path CacheFolder();
// For `Assets::SetCacheFolder`.
Path PackFolder();

// Of the volume that holds `path`. Throws `IoError`, also when there is no such path.
int64_t FreeBytes(const Path& path);
// For tests: what `FreeBytes` answers from now on.
void SetFreeBytes(std::optional<int64_t> bytes);

struct Description {
  std::string model;
  // "Unknown", "Handheld", "Console" or "Desktop".
  std::string type = "Handheld";
  // As in "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0".
  std::string operatingSystem;
  int memoryMegabytes = 0;
  // The program names it once it has a window. OpenGL ES does not tell its memory.
  std::string graphicsDevice;
  int graphicsMemoryMegabytes = 0;
  // The user's locale, as "de" and "AT". The region may be empty.
  std::string language = "en", region;
  // Wherever code asks for the platform, the answer is Android.
  std::string platform = "Android";
  int platformNumber = 11, apiLevel = 33;
};
// Read from the system on first use; a test may change it.
Description& Info();

// What the app has asked for. A desktop window does not turn.
struct Rotation {
  enum class Mode { Automatic, Portrait, Landscape };

  Mode mode = Mode::Automatic;
  bool portrait = false, portraitUpsideDown = false, landscapeLeft = true, landscapeRight = true;
};
Rotation& ScreenRotation();
// Whether the app has asked that the screen neither dims nor turns off by itself.
bool& KeepsScreenAwake();

// What the program holds of the machine's memory, in bytes.
struct MemoryUse {
  // All that is resident: `anonymous` is the program's own, `file` pages of files that it maps,
  // such as packs that it reads in place, which the system may drop again at any time.
  int64_t resident = 0, anonymous = 0, file = 0;
  // What the allocator has handed out and not had back; the rest of `anonymous` is mostly memory
  // that it keeps for later, and memory that libraries map for themselves.
  int64_t heapInUse = 0;
};
MemoryUse Memory();

// A version 4 GUID in lower case with hyphens. It does not follow the seed of `Random`.
std::string NewGuid();

}  // namespace engine::Device
