#pragma once

#include <optional>
#include <string>

#include "backend/account/requests/RavoRequests.h"

namespace VezodOdod::Ravo::User {

// The account's own data on the server. Nothing here fails: an error is logged as a warning, and a
// read then gives none.
class AccountPersonalData : public Owner {
 public:
  explicit AccountPersonalData(RavoRequests& requests) : _requests(&requests) {}

  template <class T>
  Task<std::optional<T>> GetPersonalDataAsync(std::string key) {
    try {
      auto reply = co_await _requests->GetAccountPersonalDataAsync(key);
      co_return FromJson<std::optional<T>>(Json::Parse(reply.Payload().Value));
    } catch (const std::exception& error) {
      co_return Warn(error);
    }
  }
  template <class T>
  Task<> SetPersonalDataAsync(const std::string& key, const T& data) {
    return Write(_requests->SetAccountPersonalDataAsync(key, ToJson(data).Dump()));
  }
  // The JSON text of all entries.
  Task<std::optional<std::string>> GetAllPersonalDataAsync() {
    return Read(_requests->GetAllAccountPersonalDataAsync());
  }

  Task<std::optional<DataModel::AccountData>> GetAccountInterestDataAsync() {
    return Read(_requests->GetAccountData());
  }
  Task<> SetAccountInterestDataAsync(const DataModel::AccountData& accountData) {
    return Write(_requests->SetAccountData(accountData));
  }

 private:
  template <class T>
  Task<std::optional<T>> Read(Reply<T> reply) {
    try {
      co_return (co_await reply).Payload();
    } catch (const std::exception& error) {
      co_return Warn(error);
    }
  }
  Task<> Write(Reply<std::string> reply);
  static std::nullopt_t Warn(const std::exception& error);

  Ref<RavoRequests> _requests;
};

}  // namespace VezodOdod::Ravo::User
