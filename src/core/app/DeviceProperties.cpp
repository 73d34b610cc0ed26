/*
 * Fills the static device properties at launch and clears the id strings and the country at
 * shutdown.
 */
#include "core/app/DeviceProperties.h"

#include "core/app/CountryName.h"
#include "core/app/UserPreferences.h"
#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"

namespace VelmoCore::Utils::DeviceData {
namespace {

using UserPrefs::UserPreferences;

const FrameStep forgetDevice(Phase::Shutdown, [] {
  DeviceProperties::DeviceId = DeviceProperties::AndroidId = "";
  DeviceProperties::DeviceCountry.reset();
});

}  // namespace

void DeviceProperties::Load() {
  DeviceCountry = CountryName::GetCountryName();
  SetDeviceID();
  AndroidId = GetDeviceId();
}

void DeviceProperties::SetDeviceID() {
  const Prefs::Data& store = UserPreferences::UserPrefs();
  // The fallback id is made even when a saved one exists, and is then discarded.
  DeviceId = store.Get(UserPreferences::DeviceIdKey, GetDeviceId());
  // Saving only when the key is absent keeps the first id for later runs.
  if (!store.HasKey(UserPreferences::DeviceIdKey)) UserPreferences::SetDeviceId(DeviceId);
}

std::string DeviceProperties::GetDeviceId() { return Device::NewGuid(); }

}  // namespace VelmoCore::Utils::DeviceData
