// This installation's identity, and the devices that its account knows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/account/keychain/DeviceData.h"
#include "core/storage/KeyValueStorage.h"
#include "core/storage/KeychainSupport.h"
#include "engine/device/Keychain.h"

namespace VezodOdod::Ravo {

using KeychainSupport::KeychainConfig;

Keychain OpenKeychain(const KeychainConfig& config);

class KeychainConfigs : public ConfigAsset {
 public:
  // Keeps the tokens in this app's own store, where the maker's other apps do not look.
  bool IsOnlyLocalSaveWithoutKeychain = false;
  // This app's group, and the one that the maker's apps share.
  std::shared_ptr<KeychainConfig> LocalKeychainConfig = std::make_shared<KeychainConfig>();
  std::shared_ptr<KeychainConfig> KeychainConfigSync = std::make_shared<KeychainConfig>();

  ENGINE_TYPE(KeychainConfigs, ConfigAsset,
              Fields(IsOnlyLocalSaveWithoutKeychain, LocalKeychainConfig, KeychainConfigSync));
};

class AllowedDeviceConfig : public ConfigAsset {
 public:
  // For one account; 0 for no limit.
  int CountAllowedDevices = 3;

  bool Allows(size_t devices) const {
    return CountAllowedDevices == 0 || std::cmp_less_equal(devices, CountAllowedDevices);
  }

  ENGINE_TYPE(AllowedDeviceConfig, ConfigAsset, Fields((CountAllowedDevices, AtLeast(0))));
};

// The identity is made at the first start, and again only if the stored one is unreadable.
class LocalDevice {
 public:
  explicit LocalDevice(const KeychainConfig& keychainConfig);

  const DeviceData& CurrentDevice() const { return _currentDevice; }

 private:
  DeviceData _currentDevice;
};

// The last list that the server gave, kept across runs. At each start it gains this device.
class AllDevices {
 public:
  explicit AllDevices(const DeviceData& currentDevice);

  const std::vector<DeviceData>& AllUserDevices() const { return _devices; }
  void SetDevices(std::vector<DeviceData> devices);
  void RemoveDevice(const std::string& deviceId);

 private:
  void Save() const;

  KeyValueStorage _storage{"AllDevices"};
  std::vector<DeviceData> _devices;
};

class KeychainDevices : public Owner {
 public:
  explicit KeychainDevices(const KeychainConfigs& keychainConfigs);

  Ravo::LocalDevice LocalDevice;
  Ravo::AllDevices AllDevices;
};

}  // namespace VezodOdod::Ravo
