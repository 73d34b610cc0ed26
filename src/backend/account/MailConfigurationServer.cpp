/*
 * Puts the translated label and the player's id above the base's mail text, with 0 for the id when
 * there is no wrapper or user service to ask.
 */
#include "backend/account/MailConfigurationServer.h"

#include "backend/scope/RavoWrapper.h"
#include "engine/localization/Localization.h"

namespace VelmoCore::Server {

std::string MailConfigurationServer::Body(const std::string& userIdLabel, int64_t userId,
                                          const std::string& baseBody) {
  return fmt::format("{}: {}\n{}", userIdLabel, userId, baseBody);
}

std::string MailConfigurationServer::GetBody() const {
  int64_t id = 0;
  if (RavoWrapper::Instance && RavoWrapper::Instance->UserService()) {
    id = RavoWrapper::Instance->UserService()->UserData().MainID();
  }
  return Body(Localization::Translate(_userId), id, MailConfiguration::GetBody());
}

}  // namespace VelmoCore::Server
