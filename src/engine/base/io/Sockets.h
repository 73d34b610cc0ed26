#pragma once

#include "engine/base/io/Files.h"

namespace engine {

inline constexpr const char* LoopbackHost = "127.0.0.1";

// A TCP socket that listens on the loopback; port 0 takes any free one. Clients can connect at
// once, and wait until somebody accepts them. Both throw `IoError`.
FileDescriptor ListenOnLoopback(uint16_t port);
uint16_t ListeningPort(const FileDescriptor& socket);

}  // namespace engine
