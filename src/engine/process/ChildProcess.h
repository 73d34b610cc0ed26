#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/io/Files.h"

namespace engine {

// Another program that runs beside this one, started without a shell.
//
// It reads nothing, writes both its outputs to our standard error, and inherits no descriptor but
// the one passed. It ends with this object, and also with the thread that started it, so a crash
// leaves no orphan: start it from the main thread.
class ChildProcess {
 public:
  // The number under which the child finds `passed`.
  static constexpr int PassedDescriptor = 3;

  // Does not wait for the program to load. Throws `IoError` when it is not an executable file.
  ChildProcess(const Path& program, std::vector<std::string> arguments,
               FileDescriptor passed = FileDescriptor());
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Sends SIGTERM, and SIGKILL if the child is still there a quarter of a second later.
  ~ChildProcess();

  pid_t Id() const { return _id; }
  // None while it runs. As in a shell, 128 + N means that signal N ended it. Never waits.
  std::optional<int> ExitStatus();

 private:
  void Reap(int waitOptions);

  pid_t _id;
  std::optional<int> _exitStatus;
};

}  // namespace engine
