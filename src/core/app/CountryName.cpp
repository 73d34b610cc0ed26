/*
 * Finds a country's English name by looking up a code, taken from the plug-in or from the device's
 * region setting, in the table of Countries.
 */
#include "core/app/CountryName.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"

namespace VelmoCore::Utils::DeviceData {
namespace {

const FrameStep unplug(Phase::Shutdown, [] { CountryPlugin() = nullptr; });

std::optional<std::string> NameOfCode(std::string_view code) {
  auto found = std::ranges::find(Countries(), code, &Country::code);
  if (found == Countries().end()) return std::nullopt;
  return std::string(found->name);
}

}  // namespace

std::function<std::string()>& CountryPlugin() {
  static std::function<std::string()> plugin;
  return plugin;
}

std::optional<std::string> CountryName::GetCountry() {
  if (Device::Info().platform != "Android") return "";
  return NameOfCode(CountryPlugin()());
}

std::string CountryName::GetCountryNameSimple() {
  // The lookup compares codes exactly, so the region is put in upper case first.
  return NameOfCode(ToUpper(Device::Info().region)).value_or("Unknown");
}

std::optional<std::string> CountryName::GetCountryName() {
  try {
    return NameOfCode(CountryPlugin()());
  } catch (const std::exception&) {
    // An unset plug-in also lands here, since calling an empty std::function throws. A code that
    // the table lacks does not: it returns none.
    return GetCountryNameSimple();
  }
}

}  // namespace VelmoCore::Utils::DeviceData
