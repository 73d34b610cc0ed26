// The line between the app and zolt-webview: one JSON map a line, each with "what" and "view".
//
//   To the helper:   frame {width, height, zoom, pixels}   the view's size, and the file to paint
//   to
//                    look {visible, background}            it paints only while visible
//                    load {url, origin}                    pages of any other origin are refused
//                    evaluate {id, script}, pointer {action, x, y}, key {name}, text {text}
//                    taken                                 the last picture has been read
//                    close
//   From the helper: message {url}, result {id, ok, data}, loaded, painted {width, height}
//
// A picture is straight RGBA with rows from the bottom.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace webapp {

// A page sends a message by going to an address that begins with this.
inline constexpr std::string_view MessageScheme = "zolt://";

// "https://host:port" of an address, in lower case; empty unless it is a web address.
std::string OriginOf(std::string_view url);

// One end of the line. It never blocks.
class Channel {
 public:
  explicit Channel(engine::FileDescriptor socket) : _socket(std::move(socket)) {}

  void Send(const engine::Json& message);
  // What has arrived. It also sends what did not fit earlier.
  std::vector<engine::Json> Receive();

  bool HasUnsent() const { return !_outgoing.empty(); }
  // The other end has gone, or has sent nonsense.
  bool IsBroken() const { return _broken; }

 private:
  void Flush();

  engine::FileDescriptor _socket;
  std::string _incoming, _outgoing;
  bool _broken = false;
};

// Memory that both processes see.
class SharedPixels {
 public:
  // Makes it; the other process opens `Address`. Both throw `IoError`.
  explicit SharedPixels(size_t size);
  SharedPixels(const std::string& address, size_t size);
  SharedPixels(const SharedPixels&) = delete;
  SharedPixels& operator=(const SharedPixels&) = delete;
  ~SharedPixels();

  std::string Address() const;
  std::span<uint8_t> Bytes() const { return _bytes; }

 private:
  void Map(size_t size);

  engine::FileDescriptor _file;
  std::span<uint8_t> _bytes;
};

}  // namespace webapp
