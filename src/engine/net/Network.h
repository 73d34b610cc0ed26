// What holds for all requests. It is forgotten at shutdown.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/io/Files.h"

namespace engine::Network {

enum class Reachability { None, CarrierData, LocalNetwork };

// Sends nothing. While the app's server is on this machine, the loopback counts as a network.
Reachability CurrentReachability();
// For tests: what that answers from now on. Requests are not affected.
void SetReachability(std::optional<Reachability> reachability);

// PEM files; each may be left empty. The key may also lie in the certificate's file.
struct TlsFiles {
  Path clientCertificate, clientKey;
  // Trusted besides the system's authorities.
  Path extraAuthority;
};
// The program sets these once. They apply to every request to `Launch().server`, and to no other.
TlsFiles& ServerTls();
// Whether the address has the scheme, host and port of that server.
bool IsOfServer(std::string_view url);

}  // namespace engine::Network
