#pragma once

#include <string>

#include "backend/account/requests/RavoRequests.h"
#include "backend/scope/RavoLifetimeScope.h"

namespace VezodOdod::Ravo {

// Tells the server which language the account uses.
class UserApplicationLanguage : public Owner {
 public:
  UserApplicationLanguage(RavoRequests& requests, RavoLifetimeScope& scope)
      : _requests(&requests), _scope(&scope) {}

  // Sent once the backend has started. A failure is only logged.
  void SendLanguageCode(std::string code) { Send(std::move(code)); }

 private:
  Task<> Send(std::string code) {
    co_await Until([this] { return _scope->IsInitialized(); });
    (co_await _requests->SendApplicationLanguageCode(code)).ThrowIfEmpty();
  }

  Ref<RavoRequests> _requests;
  Ref<RavoLifetimeScope> _scope;
};

}  // namespace VezodOdod::Ravo
