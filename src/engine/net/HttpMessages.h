#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/io/Files.h"

namespace engine {

// Names and values, in their order and as they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Whatever the name's case; the values of a repeated header are joined by commas.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

// Both ends count. Without `last` it runs to the end.
std::pair<std::string, std::string> RangeHeader(int64_t first, std::optional<int64_t> last = {});

struct HttpRequest {
  std::string url;
  // Only a GET follows redirects, and never from https to http.
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  // Of real time, for the whole exchange. Without one, half a minute of silence still ends it.
  float timeoutSeconds = 0;
  // A certificate and its key, as PEM or as PKCS #12 without a password. It takes the place of the
  // one in `Network::ServerTls`.
  Bytes clientIdentity;

  // Where the body goes instead of into memory. The file is replaced only by a whole, good body.
  Path saveTo;
  // A body that is longer, or has another hash, is `WrongContent`; so is one whose announced length
  // is longer, before any of it is read. Without a limit, a body kept in memory may be as long as
  // `DefaultSizeLimit`. Error replies are held to it too.
  std::optional<int64_t> sizeLimit;
  static constexpr int64_t DefaultSizeLimit = 32 << 20;
  std::string sha256;
  // Lets `url` be a "file://" address, with its path percent-encoded.
  bool allowLocalFile = false;
};

enum class HttpFailure {
  None,
  ProtocolError,  // a status of 400 or more; the headers and the body are there
  Timeout,
  NameResolutionFailure,
  ConnectFailure,
  SecureChannelFailure,
  TrustFailure,
  SendFailure,
  ReceiveFailure,
  ConnectionClosed,
  ServerProtocolViolation,
  RequestCanceled,
  WriteFailure,  // of the file `saveTo`
  WrongContent,
  UnknownError,
};
// As it is spelt above.
std::string_view NameOf(HttpFailure failure);

struct HttpResponse {
  bool Ok() const { return failure == HttpFailure::None; }
  std::optional<std::string> Header(std::string_view name) const {
    return FindHeader(headers, name);
  }

  HttpFailure failure = HttpFailure::None;
  // What went wrong, in words.
  std::string error;
  // False when the failure came while the connection was being opened.
  bool requestWasSent = false;
  // 0 when no reply came.
  int status = 0;
  // The address that answered, after any redirects.
  std::string url;
  HttpHeaders headers;
  // Any bytes; see `AsBytes`.
  std::string body;
};

}  // namespace engine
