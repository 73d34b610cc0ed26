#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VelmoCore::Utils::DeviceData {

// An entry of ISO 3166-1, with the English name that it had in 2013.
struct Country {
  std::string_view code, name;
};
std::span<const Country> Countries();

// Answers with the two-letter country of a phone's network. It is empty where there is no such
// thing.
std::function<std::string()>& CountryPlugin();

// The English name of the device's country.
namespace CountryName {

// By the plug-in, and none when its code is not in the table. Throws when the plug-in fails.
std::optional<std::string> GetCountry();
// By the region setting, or "Unknown".
std::string GetCountryNameSimple();
// By the plug-in or, when that is missing or fails, by the region setting.
std::optional<std::string> GetCountryName();

}  // namespace CountryName
}  // namespace VelmoCore::Utils::DeviceData
