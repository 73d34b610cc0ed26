#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/Engine.h"

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw IoError("No pipe");
  FileDescriptor answer(ends[0]);
  // It picks a free number, and writes that and a line break to the pipe when it is ready.
  _server.emplace(
      "/usr/bin/Xvfb",
      std::vector<std::string>{"-displayfd", std::to_string(ChildProcess::PassedDescriptor),
                               "-screen", "0", "1600x900x24", "-nolisten", "tcp", "-noreset"},
      FileDescriptor(ends[1]));
  std::string name = ":";
  for (char digit; read(answer.Get(), &digit, 1) == 1 && digit != '\n';) name += digit;
  if (name == ":") throw IoError("Xvfb did not start");
  setenv("DISPLAY", name.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() { unsetenv("DISPLAY"); }
