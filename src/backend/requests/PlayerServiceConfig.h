// Where the player service is, and how long to wait for it.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace VezodOdod::PlayerService {

// One server environment.
class PlayerServiceAddress {
 public:
  const std::string& Name() const { return _name; }
  // What every call's path is appended to.
  std::string BaseAddress() const;
  const std::string& StoreKey() const { return _storeKey; }

  // Request bodies that begin with "storeKey".
  Json Body(Json::Map members = {}) const;
  Json CredentialsBody(const std::string& email, const std::string& password) const;

 private:
  std::string _name;
  // Empty for the server that the app was started with.
  std::string _url;
  std::string _apiVersion, _storeKey;

  ENGINE_RECORD(PlayerServiceAddress, Fields(_name, _url, _apiVersion, _storeKey));
};

class PlayerServiceConfig : public ConfigAsset {
 public:
  // The first environment of the selected name. Throws when there is none.
  const PlayerServiceAddress& GetAddressByName() const;
  bool SendLogs() const { return _sendLogs; }
  // The client certificate and its key, from the files named at launch; assets are shipped, so
  // they hold no key. Empty when there is none. Throws `IoError`.
  Bytes CertificateBytes() const;

 private:
  // The name of the selected environment.
  std::string _serviceState;
  bool _sendLogs = false;
  std::vector<PlayerServiceAddress> _addresses;

  ENGINE_TYPE(PlayerServiceConfig, ConfigAsset, Fields(_serviceState, _sendLogs, _addresses));
};

}  // namespace VezodOdod::PlayerService

class RequestsConfig : public ConfigAsset {
 public:
  // Milliseconds.
  int DefaultRequestTimeout = 10000;
  int InternetCheckTimeoutSeconds = 1;
  int InternetCheckRetryDelaySeconds = 10;

  ENGINE_TYPE(RequestsConfig, ConfigAsset,
              Fields(DefaultRequestTimeout, (InternetCheckTimeoutSeconds, AtLeast(0)),
                     (InternetCheckRetryDelaySeconds, AtLeast(0))));
};
