/*
 * Tells whether a network is there and whether an address belongs to the app's server. Both
 * answers read the server's address through `OriginOf`. The reachability set for tests and the TLS
 * files lie together in `state`, which is emptied at shutdown.
 */
#include "engine/net/Network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine::Network {
namespace {

struct State {
  std::optional<Reachability> reachability;
  TlsFiles tls;
} state;

const FrameStep forget(Phase::Shutdown, [] { state = {}; });

struct Origin {
  bool operator==(const Origin&) const = default;
  std::string scheme, host, port;
};

// Read by the parser that the requests use, so that the two cannot disagree.
std::optional<Origin> OriginOf(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0)) return std::nullopt;
  auto get = [&](CURLUPart which) {
    char* text = nullptr;
    // Fills in the scheme's usual port, so an https address without a port has the same origin as
    // one that names 443. Lower case makes the comparison ignore how the host is spelt.
    curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
    std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return ToLower(text ? text : "");
  };
  return Origin{get(CURLUPART_SCHEME), get(CURLUPART_HOST), get(CURLUPART_PORT)};
}

// An address that cannot be parsed does not count as elsewhere, and `CurrentReachability` then
// answers LocalNetwork without looking at the interfaces.
bool IsServerElsewhere() {
  auto server = OriginOf(Application::Launch().server);
  return server && server->host != "localhost" && server->host != "[::1]" &&
         !server->host.starts_with("127.");
}

bool HasOutwardInterface() {
  ifaddrs* first = nullptr;
  // When in doubt, let a request find out.
  if (getifaddrs(&first) != 0) return true;
  std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // An interface may come without an address, and one that has only a link-layer address does
    // not count.
    int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    bool outward = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    if (outward && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

Reachability CurrentReachability() {
  if (state.reachability) return *state.reachability;
  // `CarrierData` is never found out here; it is answered only after `SetReachability` was given
  // it.
  return !IsServerElsewhere() || HasOutwardInterface() ? Reachability::LocalNetwork
                                                       : Reachability::None;
}

void SetReachability(std::optional<Reachability> reachability) {
  state.reachability = reachability;
}

TlsFiles& ServerTls() { return state.tls; }

bool IsOfServer(std::string_view url) {
  auto origin = OriginOf(url);
  return origin && origin == OriginOf(Application::Launch().server);
}

}  // namespace engine::Network
