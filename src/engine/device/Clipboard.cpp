/*
 * Keeps one text in memory, or passes reads and writes to the two functions given to `Connect`;
 * `IsConnected` makes that choice anew on every call.
 */
#include "engine/device/Clipboard.h"

#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine::Clipboard {
namespace {

struct State {
  std::string text;
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
} state;

const FrameStep forget(Phase::Shutdown, [] { state = {}; });

// Looks at `read` alone, so `Connect` must be given both functions or neither.
bool IsConnected() { return state.read && !Application::Launch().driven; }

}  // namespace

std::string Text() { return IsConnected() ? state.read() : state.text; }

void SetText(const std::string& text) {
  if (IsConnected()) {
    state.write(text);
  } else {
    state.text = text;
  }
}

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write) {
  state.read = std::move(read);
  state.write = std::move(write);
}

}  // namespace engine::Clipboard
