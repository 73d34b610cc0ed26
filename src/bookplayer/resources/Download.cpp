/*
 * Fetches one file either through an HTTP call or through a read on a worker. The address picks
 * the way once, in the constructor, and exactly one of `_call` and `_read` is then in use; the
 * other methods branch on `_call`.
 */
#include "bookplayer/resources/Download.h"

#include "engine/net/Http.h"

namespace BookPlayer {
namespace {

constexpr std::string_view FileScheme = "file://";

}  // namespace

Download::Download(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) {
    _call = std::make_unique<HttpCall>(HttpRequest{.url = address, .sizeLimit = SizeLimit});
    return;
  }
  // The address is captured by value because the read may run after the constructor has returned.
  // Exceptions become an `Outcome`, so the polling side sees text instead of a throw.
  _read = RunOnWorker([address]() -> Outcome {
    try {
      return {std::make_shared<Bytes>(ReadLocal(address))};
    } catch (const std::exception& error) {
      return {nullptr, error.what()};
    }
  });
}

// Defined here because `HttpCall` is only declared in the header, and `unique_ptr` needs the full
// type to delete it.
Download::~Download() = default;

std::string Download::AddressOf(const std::string& path) {
  bool isAbsolute = path.starts_with('/') || (path.size() > 1 && path[1] == ':');
  return isAbsolute ? std::string(FileScheme) + path : path;
}

Bytes Download::ReadLocal(const std::string& address) {
  Path path = address.substr(address.starts_with(FileScheme) ? FileScheme.size() : 0);
  // This fails for a pipe or a device too, which could be read for ever.
  std::error_code error;
  if (std::filesystem::file_size(path, error) > SizeLimit || error) {
    throw IoError("Cannot read " + path.native());
  }
  return ReadFile(path);
}

bool Download::IsDone() const { return _call ? _call->IsDone() : _read.IsDone(); }

// A local read has no steps in between: it reports 0 until it is done, then 1.
float Download::Progress() const { return IsDone() ? 1 : _call ? _call->Progress() : 0; }

std::optional<ByteView> Download::Content() const {
  if (_call && _call->Response().Ok()) return AsBytes(_call->Response().body);
  if (!_call && _read.Result().bytes) return *_read.Result().bytes;
  return std::nullopt;
}

std::string Download::Error() const {
  return _call ? _call->Response().error : _read.Result().error;
}

}  // namespace BookPlayer
