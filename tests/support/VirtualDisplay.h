#pragma once

#include <optional>

#include "engine/process/ChildProcess.h"

// An X server without a screen, named by DISPLAY for as long as this lives. The web view needs one.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  std::optional<engine::ChildProcess> _server;
};
