/*
 * Helpers for requests and replies that keep no state: they look up a header, build a Range header
 * and name a failure.
 */
#include "engine/net/HttpMessages.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace engine {

// With "Accept: a" and "accept: b", asking for "ACCEPT" gives "a,b". A header that is present but
// empty gives an empty string, not nullopt.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  std::optional<std::string> joined;
  for (const auto& [each, value] : headers) {
    if (EqualsIgnoringCase(each, name)) joined = joined ? *joined + "," + value : value;
  }
  return joined;
}

// 0 and 499 give "bytes=0-499", which is 500 bytes; 500 alone gives "bytes=500-".
std::pair<std::string, std::string> RangeHeader(int64_t first, std::optional<int64_t> last) {
  return {"Range", fmt::format("bytes={}-{}", first, last ? std::to_string(*last) : "")};
}

std::string_view NameOf(HttpFailure failure) {
  static constexpr std::string_view Names[] = {"None",
                                               "ProtocolError",
                                               "Timeout",
                                               "NameResolutionFailure",
                                               "ConnectFailure",
                                               "SecureChannelFailure",
                                               "TrustFailure",
                                               "SendFailure",
                                               "ReceiveFailure",
                                               "ConnectionClosed",
                                               "ServerProtocolViolation",
                                               "RequestCanceled",
                                               "WriteFailure",
                                               "WrongContent",
                                               "UnknownError"};
  // Names are found by position, so they must stand in the enum's order, with `UnknownError` last.
  // This check notices a missing name, but not two that are swapped.
  static_assert(std::size(Names) == static_cast<size_t>(HttpFailure::UnknownError) + 1);
  return Names[static_cast<size_t>(failure)];
}

}  // namespace engine
