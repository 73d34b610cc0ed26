#pragma once

#include <string>

#include "engine/Engine.h"

namespace VelmoCore::Utils::Mail {

// Makes the link with which a parent writes to support.
class MailConfiguration : public ConfigAsset {
 public:
  const std::string& GetMail() const { return _email; }
  // The whole "mailto:" address.
  std::string GetMailRequest() const;
  virtual std::string GetBody() const;
  // The system's description, up to its first slash.
  static std::string VersionOperationSystem();

 protected:
  std::string _email;
  // Terms.
  std::string _nameApp, _nameOfAppText, _versionAppText;

  ENGINE_TYPE(MailConfiguration, ConfigAsset,
              Fields(_email, _nameApp, _nameOfAppText, _versionAppText));
};

}  // namespace VelmoCore::Utils::Mail
