// The support mail, with a first line that carries the player's id, so that support can find the
// account the parent writes about.
#pragma once

#include "core/platform/MailConfiguration.h"

namespace VelmoCore::Server {

class MailConfigurationServer : public VelmoCore::Utils::Mail::MailConfiguration {
 public:
  std::string GetBody() const override;
  // "Label: 42" and then the base's lines.
  static std::string Body(const std::string& userIdLabel, int64_t userId,
                          const std::string& baseBody);

 private:
  // A term.
  std::string _userId;

  ENGINE_TYPE(MailConfigurationServer, MailConfiguration, Fields(_userId));
};

}  // namespace VelmoCore::Server
