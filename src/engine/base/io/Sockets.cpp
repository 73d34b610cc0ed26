/*
 * Opens a listening TCP socket on the loopback and tells which port a listening socket has. After
 * listening on port 0, `ListeningPort` gives the port that the system chose.
 */
#include "engine/base/io/Sockets.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

#include "engine/base/Errors.h"

namespace engine {

FileDescriptor ListenOnLoopback(uint16_t port) {
  FileDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // Or the closed connections of the last run would hold the port for a minute.
  int reuse = 1;
  // Each call returns 0 on success, so the chain stops at the first failure with its `errno`
  // intact. The option must be set before `bind` to have an effect.
  if (!listener || setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) ||
      bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) ||
      listen(listener.Get(), SOMAXCONN)) {
    throw IoError(
        fmt::format("Cannot listen on port {}: {}", port, std::generic_category().message(errno)));
  }
  return listener;
}

uint16_t ListeningPort(const FileDescriptor& socket) {
  sockaddr_in address{};
  socklen_t addressSize = sizeof address;
  int listening = 0;
  socklen_t flagSize = sizeof listening;
  // A socket that is merely bound is refused too, as the flag is set only by `listen`. The family
  // is checked because other kinds, such as IPv6, lay out their address differently. A failed
  // check need not set `errno`, so the message gives no system reason.
  if (getsockopt(socket.Get(), SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) || !listening ||
      getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &addressSize) ||
      address.sin_family != AF_INET) {
    throw IoError(fmt::format("Descriptor {} is not a listening TCP socket", socket.Get()));
  }
  return ntohs(address.sin_port);
}

}  // namespace engine
