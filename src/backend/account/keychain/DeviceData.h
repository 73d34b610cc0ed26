#pragma once

#include <string>

#include "engine/Engine.h"

namespace VezodOdod::Ravo {

// One installation of the app, as the account knows it.
struct DeviceData {
  // The backend's number for the platform.
  static constexpr int Android = 11;

  std::string DeviceID, DeviceName;
  int DeviceOS = 0;

  bool operator==(const DeviceData&) const = default;
  std::string ToString() const {
    return fmt::format("DeviceID: {} | DeviceName: {} | DeviceOS: {}", DeviceID, DeviceName,
                       DeviceOS == Android ? "Android" : std::to_string(DeviceOS));
  }

  ENGINE_RECORD(DeviceData,
                Fields((DeviceID, "deviceId"), (DeviceName, "deviceName"), (DeviceOS, "deviceOS")));
};

}  // namespace VezodOdod::Ravo
