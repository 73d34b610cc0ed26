#pragma once

#include <optional>
#include <string>

namespace VelmoCore::Utils::DeviceData {

// What `Load`, which `StartApp` calls, has found out about the device.
struct DeviceProperties {
  static void Load();
  // Reads the installation's id, making and saving it the first time.
  static void SetDeviceID();
  // A new id at every call.
  static std::string GetDeviceId();

  static inline std::string DeviceId;
  static inline std::optional<std::string> DeviceCountry;
  // Lasts for one run only.
  static inline std::string AndroidId;
  // Always empty on this platform.
  static inline std::string IDFA, IDFV;
};

}  // namespace VelmoCore::Utils::DeviceData
