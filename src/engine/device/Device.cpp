/*
 * Answers questions about the machine from the file system, the kernel and the C library, and
 * holds the few values that the app or a test sets. These sit in one `state`, which a step at
 * shutdown replaces with a fresh one. `Info` describes the machine once and then hands out the
 * same object, while `FreeBytes` and `Memory` measure anew on each call.
 */
#include "engine/device/Device.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine::Device {
namespace {

struct State {
  std::optional<int64_t> freeBytes;
  std::optional<Description> description;
  Rotation rotation;
  bool keepsScreenAwake = false;
} state;

// This also empties `description`, so a reference from `Info` must not be kept beyond shutdown.
const FrameStep forget(Phase::Shutdown, [] { state = {}; });

Path Folder(const char* name) {
  Path folder = Application::Launch().dataFolder / name;
  // Whoever writes there learns of a failure.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

// The rest of the file's first line that has this beginning, without quotes.
std::string ReadSystemLine(const char* file, std::string_view beginning, const char* fallback) {
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    // The size test passes over lines with nothing after the beginning. With an empty beginning
    // every line matches, and it skips the blank ones.
    if (line.starts_with(beginning) && line.size() > beginning.size()) {
      return ReplaceAll(Trim(line.substr(beginning.size())), "\"", "");
    }
  }
  return fallback;
}

// The variables hold texts like "de_AT.UTF-8@euro".
void ReadLocale(Description& description) {
  // The first variable that is set and not empty decides alone. If it is "C", the default "en"
  // stays, and the later ones are not asked.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view locale = value;
    // The example is cut at its first "." or "@" to "de_AT", which splits into "de" and "AT". A
    // plain "de" gives one piece and leaves the region empty.
    auto pieces = Split(locale.substr(0, locale.find_first_of(".@")), '_');
    if (pieces[0] != "C" && pieces[0] != "POSIX") description.language = ToLower(pieces[0]);
    if (pieces.size() > 1) description.region = ToUpper(pieces[1]);
    return;
  }
}

Description Describe() {
  utsname system{};
  uname(&system);
  // Like a phone's "Android OS 13 / API-33", with one " / " alone between the system and its
  // kernel, since readers cut the text at its first slash.
  std::string name = ReadSystemLine("/etc/os-release", "PRETTY_NAME=", "Linux");
  std::ranges::replace(name, '/', ' ');
  // For the memory, the product is taken before the shift: 4194304 pages of 4096 bytes give 16384
  // megabytes.
  Description description{
      .model = ReadSystemLine("/sys/class/dmi/id/product_name", "", "PC"),
      .operatingSystem = fmt::format("{} / {} {}", name, system.sysname, system.release),
      .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
  ReadLocale(description);
  return description;
}

}  // namespace

Path DataFolder() { return Folder("files"); }
Path CacheFolder() { return Folder("cache"); }
Path PackFolder() { return Folder("packs"); }

int64_t FreeBytes(const Path& path) {
  std::error_code error;
  auto space = std::filesystem::space(path, error);
  if (error) throw IoError(fmt::format("Cannot measure {}: {}", path.string(), error.message()));
  // The volume is measured even when a number has been set, so a missing path throws in both
  // cases.
  return state.freeBytes.value_or(space.available);
}

void SetFreeBytes(std::optional<int64_t> bytes) { state.freeBytes = bytes; }

MemoryUse Memory() {
  MemoryUse use;
  std::ifstream status("/proc/self/status");
  constexpr int64_t Kilo = 1024;
  for (std::string line; std::getline(status, line);) {
    std::istringstream words(line);
    std::string key;
    int64_t kilobytes = 0;
    // A line like "VmRSS: 2048 kB" gives the key with its colon and 2048, kept as 2097152 bytes.
    words >> key >> kilobytes;
    if (key == "VmRSS:") use.resident = kilobytes * Kilo;
    if (key == "RssAnon:") use.anonymous = kilobytes * Kilo;
    if (key == "RssFile:") use.file = kilobytes * Kilo;
  }
  struct mallinfo2 heap = mallinfo2();
  // Large blocks that the allocator maps one by one count in `hblkhd`, not in `uordblks`.
  use.heapInUse = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
  return use;
}

Description& Info() {
  if (!state.description) state.description = Describe();
  return *state.description;
}

Rotation& ScreenRotation() { return state.rotation; }
bool& KeepsScreenAwake() { return state.keepsScreenAwake; }

std::string NewGuid() {
  std::random_device source;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
    // A digit just drawn for an "x" is never "y", so this cannot replace it. All four choices
    // start with the bits 10, the GUID's variant.
    if (digit == 'y') digit = "89ab"[source() % 4];
  }
  return guid;
}

}  // namespace engine::Device
