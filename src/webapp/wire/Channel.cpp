/*
 * Carries JSON messages, one a line, over a socket without blocking, and shares picture memory
 * between two processes. Send queues a line and writes what the socket takes; Receive retries the
 * rest, then parses the complete lines. One process creates SharedPixels and passes on its
 * address, by which the other maps the same memory.
 */
#include "webapp/wire/Channel.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Strings.h"

namespace webapp {

using namespace engine;

std::string OriginOf(std::string_view url) {
  std::string address = ToLower(url);
  for (auto [scheme, usualPort] : {std::pair{"http://", ":80"}, {"https://", ":443"}}) {
    if (!address.starts_with(scheme)) continue;
    address.resize(std::min(address.find_first_of("/?#\\", strlen(scheme)), address.size()));
    if (address.ends_with(usualPort)) address.resize(address.rfind(':'));
    return address;
  }
  return {};
}

void Channel::Send(const Json& message) {
  _outgoing += message.Dump() + "\n";
  Flush();
}

void Channel::Flush() {
  if (_outgoing.empty()) return;
  // MSG_NOSIGNAL keeps a vanished reader from killing the process with SIGPIPE. What was not sent
  // stays queued.
  ssize_t sent =
      send(_socket.Get(), _outgoing.data(), _outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (sent > 0) _outgoing.erase(0, sent);
}

std::vector<Json> Channel::Receive() {
  Flush();
  char buffer[16384];
  ssize_t count;
  while ((count = recv(_socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
    _incoming.append(buffer, count);
  }
  // Zero means that the other end has closed; EAGAIN just means that nothing more is waiting.
  _broken |= count == 0 || (errno != EAGAIN && errno != EINTR);

  std::vector<Json> messages;
  try {
    // An unfinished line stays for the next call. Messages before a malformed line are still
    // returned.
    for (size_t end; (end = _incoming.find('\n')) != _incoming.npos; _incoming.erase(0, end + 1)) {
      messages.push_back(Json::Parse(std::string_view(_incoming).substr(0, end)));
    }
  } catch (const DecodeError&) {
    _broken = true;
  }
  return messages;
}

SharedPixels::SharedPixels(size_t size) : _file(memfd_create("web-view", MFD_CLOEXEC)) {
  if (!_file || ftruncate(_file.Get(), size) != 0)
    throw IoError("Cannot make the web view's memory");
  Map(size);
}

SharedPixels::SharedPixels(const std::string& address, size_t size)
    : _file(open(address.c_str(), O_RDWR | O_CLOEXEC)) {
  // By now the app may have put something else under that address.
  if (!_file || lseek(_file.Get(), 0, SEEK_END) != static_cast<off_t>(size) ||
      fcntl(_file.Get(), F_GET_SEALS) < 0) {
    throw IoError("Cannot open the web view's memory");
  }
  Map(size);
}

SharedPixels::~SharedPixels() { munmap(_bytes.data(), _bytes.size()); }

void SharedPixels::Map(size_t size) {
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, _file.Get(), 0);
  if (memory == MAP_FAILED) throw IoError("Cannot map the web view's memory");
  _bytes = {static_cast<uint8_t*>(memory), size};
}

std::string SharedPixels::Address() const {
  // The address works while this object keeps its descriptor open.
  return fmt::format("/proc/{}/fd/{}", getpid(), _file.Get());
}

}  // namespace webapp
