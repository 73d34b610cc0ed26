/*
 * Sends addresses out of the app, by starting `xdg-open` and raising an event, and holds the
 * launch address and the event for deep links. `Open` is the one way out: the functions for the
 * store page and the settings only build an address for it. Each started opener is remembered by
 * its id until the step in `Phase::Arrivals` finds that it has ended.
 */
#include "engine/device/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine::Links {
namespace {

struct State {
  Event<const std::string&> opened, deepLinkActivated;
  std::string launchAddress;
  std::vector<pid_t> openers;
} state;

const FrameStep reap(Phase::Arrivals, [] {
  // An ended child stays a zombie until it is waited for. The call gives 0 while it runs, which
  // keeps the id; its id or -1 drops it.
  std::erase_if(state.openers, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });
});
const FrameStep forget(Phase::Shutdown, [] { state = {}; });

// Addresses come from web pages and books too, and the opener would run a local file.
bool IsForTheDesktop(std::string_view address) {
  // Without a colon, `npos + 1` wraps to 0, so the scheme is empty and the answer is no.
  // "MAILTO:x" gives "mailto:".
  std::string scheme = ToLower(address.substr(0, address.find(':') + 1));
  return scheme == "http:" || scheme == "https:" || scheme == "mailto:";
}

// Not a `ChildProcess`: the opener may turn into the browser, which must outlive the app.
void StartOpener(std::string address) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Keeps the app's open files and sockets from living on in the opener and the browser.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // In a session of its own, the opener is not reached by the terminal's Ctrl+C.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  std::string program = "xdg-open";
  char* command[] = {program.data(), address.data(), nullptr};
  pid_t id;
  if (int error = posix_spawnp(&id, command[0], &files, &attributes, command, environ)) {
    Log::Warning("Cannot start {}: {}", program, std::generic_category().message(error));
  } else {
    state.openers.push_back(id);
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

}  // namespace

void Open(const std::string& address) {
  Log::Info("Opening {}", address);
  if (!Application::Launch().driven && IsForTheDesktop(address)) StartOpener(address);
  state.opened(address);
}

void OpenStorePage(std::string_view package) {
  Open(fmt::format("market://details?id={}", package));
}

void OpenAppSettings() { Open("package:" + Application::Launch().identifier); }

Event<const std::string&>& Opened() { return state.opened; }
std::string& LaunchAddress() { return state.launchAddress; }
Event<const std::string&>& DeepLinkActivated() { return state.deepLinkActivated; }

}  // namespace engine::Links
