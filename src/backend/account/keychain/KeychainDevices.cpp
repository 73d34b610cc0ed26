#include "backend/account/keychain/KeychainDevices.h"

#include <algorithm>

#include "backend/account/requests/RavoExtensions.h"
#include "engine/device/Device.h"

namespace VezodOdod::Ravo {
namespace {

constexpr std::string_view CurrentDeviceKey = "current_device_data";
constexpr std::string_view AllDevicesKey = "all_device_data";

}  // namespace

Keychain OpenKeychain(const KeychainConfig& config) {
  return {config.Service(), config.AppGroup(), config.IsSync()};
}

LocalDevice::LocalDevice(const KeychainConfig& keychainConfig) {
  Keychain keychain = OpenKeychain(keychainConfig);
  if (std::string stored = keychain.GetValue(CurrentDeviceKey); !stored.empty()) {
    try {
      _currentDevice = FromJson<DeviceData>(Json::Parse(stored));
      if (_currentDevice.DeviceID.empty()) throw DecodeError("The stored device has no id");
      return;
    } catch (const DecodeError& error) {
      Log::Warning("[LocalDevice] {}", error.what());
    }
  }
  const Device::Description& device = Device::Info();
  _currentDevice = {device.model + "-" + Device::NewGuid(), device.model, device.platformNumber};
  keychain.SetValue(CurrentDeviceKey, ToJson(_currentDevice).Dump());
}

AllDevices::AllDevices(const DeviceData& currentDevice) {
  try {
    _devices = _storage.Load<std::vector<DeviceData>>(AllDevicesKey);
  } catch (const DecodeError& error) {
    Log::Warning("[AllDevices] {}", error.what());
  }
  if (!RavoExtensions::Contains(_devices, currentDevice.DeviceID)) {
    _devices.push_back(currentDevice);
  }
  Save();
}

void AllDevices::SetDevices(std::vector<DeviceData> devices) {
  _devices = std::move(devices);
  Save();
}

void AllDevices::RemoveDevice(const std::string& deviceId) {
  auto found = std::ranges::find(_devices, deviceId, &DeviceData::DeviceID);
  if (found != _devices.end()) _devices.erase(found);
  Save();
}

void AllDevices::Save() const { _storage.Save(AllDevicesKey, _devices); }

KeychainDevices::KeychainDevices(const KeychainConfigs& keychainConfigs)
    : LocalDevice(*keychainConfigs.LocalKeychainConfig), AllDevices(LocalDevice.CurrentDevice()) {
  const KeychainConfig& local = *keychainConfigs.LocalKeychainConfig;
  Log::Info("Local keychain: config: service - {} | group - {}\nDevice ID : {}", local.Service(),
            local.AppGroup(), LocalDevice.CurrentDevice().ToString());
  std::string lines;
  for (int index = 0; const DeviceData& device : AllDevices.AllUserDevices()) {
    lines += fmt::format("{} {}\n", index++, device.ToString());
  }
  Log::Info("AllDevices: {}", lines);
}

}  // namespace VezodOdod::Ravo
