// What the app can plug into the account client.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace VezodOdod::Ravo {

class KeychainDevices;
namespace Service {
class RavoRequests;
}

namespace User {

class ITokenHolder;
class IUserData;
class UserAccountService;

// One social sign-in provider.
class IUserSign {
 public:
  virtual ~IUserSign() = default;

  // Such as "apple".
  virtual std::string Provider() const = 0;
  virtual bool IsSigned() const = 0;
  // The provider's answer, if it gave one.
  virtual Task<std::optional<std::string>> SignInAsync(CancellationToken cancellation) = 0;
  virtual void SignOut() = 0;
};

// Turns a provider's answer into the payload of the social login.
class IProviderSignData {
 public:
  virtual ~IProviderSignData() = default;

  virtual Json GetSignData(const std::string& provider, const std::string& data) = 0;
};

class MockSignDataProvider final : public Owner, public IProviderSignData {
 public:
  Json GetSignData(const std::string&, const std::string&) override {
    throw std::runtime_error("[Ravo] Sign with social is not configured");
  }
};

// A further way of recognising the user. The account client hands it its parts, once, and leaves
// calling `CheckAdditionIdent` to the app.
class IAdditionCaseOfIdentUser {
 public:
  virtual ~IAdditionCaseOfIdentUser() = default;

  virtual Task<> CheckAdditionIdent() = 0;
  virtual void SetParameters(UserAccountService& accountService, Service::RavoRequests& requests,
                             IUserData& userData, ITokenHolder& tokenHolder,
                             KeychainDevices& keychainDevices) = 0;
};

class DefaultAdditionCaseOfIdentUser final : public Owner, public IAdditionCaseOfIdentUser {
 public:
  Task<> CheckAdditionIdent() override { return {}; }
  void SetParameters(UserAccountService&, Service::RavoRequests&, IUserData&, ITokenHolder&,
                     KeychainDevices&) override {}
};

}  // namespace User
}  // namespace VezodOdod::Ravo
