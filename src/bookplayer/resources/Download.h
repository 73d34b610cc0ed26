#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class HttpCall;
}

namespace BookPlayer {

// One file on its way into memory, from a path, a "file://" address or the web. Destroying it drops
// the transfer.
class Download {
 public:
  // No file of a book, and nothing that one unpacks to, is larger.
  static constexpr size_t SizeLimit = 256 << 20;

  explicit Download(const std::string& address);
  ~Download();

  // Puts "file://" before an absolute path, and leaves any other address as it is.
  static std::string AddressOf(const std::string& path);
  // Reads a local file at once. Throws `IoError`.
  static Bytes ReadLocal(const std::string& address);

  bool IsDone() const;
  float Progress() const;
  // Once it is done: the bytes, or none after an error.
  std::optional<ByteView> Content() const;
  std::string Error() const;

 private:
  struct Outcome {
    std::shared_ptr<const Bytes> bytes;
    std::string error;
  };

  std::unique_ptr<HttpCall> _call;
  Task<Outcome> _read;
};

}  // namespace BookPlayer
