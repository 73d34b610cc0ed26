/*
 * Fills in a support mail from translated terms, the app's version and the system's description.
 */
#include "core/platform/MailConfiguration.h"

#include "engine/device/Device.h"
#include "engine/localization/Localization.h"

namespace VelmoCore::Utils::Mail {

std::string MailConfiguration::GetMailRequest() const {
  // Subject and body are encoded because a space, "&" or line break would otherwise damage the
  // link. GetBody is virtual, so a derived class can change the text here.
  return fmt::format("mailto:{}?subject={}&body={}", _email,
                     PercentEncode(Localization::Translate(_nameApp)), PercentEncode(GetBody()));
}

std::string MailConfiguration::GetBody() const {
  return fmt::format("{}: {}\n{}: {} ({})\n", Localization::Translate(_nameOfAppText),
                     Localization::Translate(_nameApp), Localization::Translate(_versionAppText),
                     Application::Launch().version, VersionOperationSystem());
}

std::string MailConfiguration::VersionOperationSystem() {
  const std::string& system = Device::Info().operatingSystem;
  size_t slash = system.find('/');
  // Drops the character before the slash too: "Android OS 13 / API-33" gives "Android OS 13". A
  // slash at position 0 or 1 would leave nothing, so the text then stays whole.
  return slash == system.npos || slash < 2 ? system : system.substr(0, slash - 1);
}

}  // namespace VelmoCore::Utils::Mail
