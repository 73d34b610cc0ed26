#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/account/keychain/DeviceData.h"
#include "backend/account/requests/DataModel.h"

namespace VezodOdod::Ravo::RavoExtensions {

inline std::optional<DeviceData> TryGetDevice(const std::vector<DeviceData>& devices,
                                              const std::string& deviceId) {
  auto found = std::ranges::find(devices, deviceId, &DeviceData::DeviceID);
  return found == devices.end() ? std::nullopt : std::optional(*found);
}

inline bool Contains(const std::vector<DeviceData>& devices, const std::string& deviceId) {
  return TryGetDevice(devices, deviceId).has_value();
}

// The names of those that the app may send.
inline std::vector<std::string> GetActiveEvents(const std::vector<DataModel::Event>& events) {
  std::vector<std::string> names;
  for (const DataModel::Event& event : events) {
    if (event.Enabled) names.push_back(event.Name);
  }
  return names;
}

}  // namespace VezodOdod::Ravo::RavoExtensions
