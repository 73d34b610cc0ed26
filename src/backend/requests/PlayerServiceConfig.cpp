#include "backend/requests/PlayerServiceConfig.h"

#include <algorithm>

#include "engine/net/Network.h"

namespace VezodOdod::PlayerService {

std::string PlayerServiceAddress::BaseAddress() const {
  return fmt::format("{}/{}/", _url.empty() ? Application::Launch().server : _url, _apiVersion);
}

Json PlayerServiceAddress::Body(Json::Map members) const {
  members.emplace(members.begin(), "storeKey", _storeKey);
  return members;
}

Json PlayerServiceAddress::CredentialsBody(const std::string& email,
                                           const std::string& password) const {
  return Body({{"email", ToLower(email)}, {"password", password}});
}

const PlayerServiceAddress& PlayerServiceConfig::GetAddressByName() const {
  auto found = std::ranges::find(_addresses, _serviceState, &PlayerServiceAddress::Name);
  if (found == _addresses.end()) {
    throw std::runtime_error(fmt::format("No server environment is called '{}'", _serviceState));
  }
  return *found;
}

Bytes PlayerServiceConfig::CertificateBytes() const {
  const Network::TlsFiles& files = Network::ServerTls();
  if (files.clientCertificate.empty()) return {};
  std::string identity = ReadTextFile(files.clientCertificate);
  if (!files.clientKey.empty()) identity += "\n" + ReadTextFile(files.clientKey);
  return {identity.begin(), identity.end()};
}

}  // namespace VezodOdod::PlayerService
