// Which group of users the device's owner belongs to, by the device's country.
#pragma once

#include <string_view>

#include "core/app/DeviceProperties.h"

namespace webapp {

struct UserGroupInfo {
  static constexpr std::string_view UsaCountryName = "United States";

  static bool IsFromUsa() {
    return VelmoCore::Utils::DeviceData::DeviceProperties::DeviceCountry == UsaCountryName;
  }
};

}  // namespace webapp
