#pragma once

#include <string>

#include "engine/Engine.h"

namespace KeychainSupport {

// Names one group of keychain entries.
class KeychainConfig : public ConfigAsset {
 public:
  const std::string& Service() const { return _service; }
  const std::string& AppGroup() const { return _appGroup; }
  // Whether the entries follow the user to other devices.
  bool IsSync() const { return _isSync; }

 private:
  std::string _service, _appGroup;
  bool _isSync = false;

  ENGINE_TYPE(KeychainConfig, ConfigAsset, Fields(_service, _appGroup, _isSync));
};

// Keeps one id with its token, written {"42":"A.B.C"}, as the owner-only folders Tiflo/42/A/B/C.
namespace AndroidDeviceID {

// Empty when no whole pair is stored.
std::string IdVJWTPare();

// The first pair stays on the device; a later one counts for this run only. Throws `DecodeError`,
// and creates nothing, for a first pair that is malformed or whose parts cannot be folder names.
void SetIdVJWTPare(const std::string& value);

}  // namespace AndroidDeviceID
}  // namespace KeychainSupport
