#pragma once

#include <string>
#include <vector>

#include "backend/account/keychain/DeviceData.h"
#include "backend/account/requests/DataModel.h"
#include "backend/requests/PlayerServiceConfig.h"
#include "backend/requests/PlayerServiceRequest.h"

namespace VezodOdod::Ravo {

using VezodOdod::PlayerService::PlayerRequestException;
using VezodOdod::PlayerService::Reply;

namespace Service {

// The account client's calls: one request each, whose reply or failure is handed back as it came.
// E-mail addresses are sent in lower case.
class RavoRequests : public Owner {
 public:
  RavoRequests(PlayerService::PlayerServiceAddress address,
               PlayerService::PlayerServiceRequest& request)
      : _address(std::move(address)), _request(&request) {}

  // Makes an anonymous account, but opens no session.
  Reply<DataModel::SignModel> SilentSignAsync();
  Reply<DataModel::BaseModel> SilentLoginAsync(const std::string& vjwt);
  Reply<UserModel> WhoAmIAsync();
  Reply<UserModel> LogoutAsync();
  Reply<DataModel::SignModel> LoginMigrationAuth(const std::string& type, int64_t id);

  // These three enter another account.
  Reply<DataModel::SignModel> LoginWithEmailAsync(const std::string& email,
                                                  const std::string& password);
  Reply<DataModel::SignModel> LoginWithSocialAsync(const std::string& provider,
                                                   const Json& rawData);
  Reply<DataModel::SignModel> SignUpAsync(const std::string& email, const std::string& password);
  // These three give the current account an address.
  Reply<DataModel::BaseModel> RegisterWithEmailAsync(const std::string& email,
                                                     const std::string& password);
  Reply<DataModel::BaseModel> RegisterByEmailMailAsync(const std::string& email,
                                                       const std::string& password);
  Reply<DataModel::ExistsModel> RegisterWithOnlyEmailAsync(const std::string& email,
                                                           const std::string& lang);

  // Asks for a password mail in the app's current language.
  Reply<bool> RestoreEmailAsync(const std::string& email);
  Reply<bool> ChangePasswordAsync(const std::string& passwordToSet,
                                  const std::string& currentPassword);
  Reply<bool> ChangeEmailAsync(const std::string& newEmail);
  Reply<UserModel> DeleteAccountAsync();
  Reply<std::string> SendApplicationLanguageCode(const std::string& code);

  Reply<std::vector<DeviceData>> GetAllDevices();
  Reply<std::string> AddDevice(const DeviceData& data);
  Reply<std::string> DeleteDevice(const std::string& id);

  Reply<DataModel::AccountData> GetAccountData();
  Reply<std::string> SetAccountData(const DataModel::AccountData& accountData);
  Reply<DataModel::PersonalData> GetAccountPersonalDataAsync(const std::string& key);
  Reply<std::string> GetAllAccountPersonalDataAsync();
  Reply<std::string> SetAccountPersonalDataAsync(const std::string& key, const std::string& data);
  // The store's data, not the account's.
  template <class T>
  Reply<PlayerService::CustomDataResponse<T>> GetCustomDataAsync(const std::string& key) {
    return _request->SendAsync<PlayerService::CustomDataResponse<T>>("POST", "store/getData",
                                                                     Json::Map{{"key", key}});
  }

  Reply<std::vector<DataModel::Event>> GetEvents();
  Reply<std::vector<DataModel::AbTest>> GetAbTests();
  Reply<DataModel::AbTestWithVariant> GetAbTestVariant(int id);
  template <class T>
  Reply<T> GetMoreAppsData(int projectID, const std::string& locale, const std::string& platform,
                           int apiVersion) {
    return _request->SendAsync<T>(
        "GET", fmt::format("moreapps/{}?unitify={}&platform={}&locale={}", projectID, apiVersion,
                           PercentEncode(platform), PercentEncode(locale)));
  }

 private:
  // A POST whose reply opens or renews the session.
  template <class T>
  Reply<T> Sign(std::string path, Json body);

  PlayerService::PlayerServiceAddress _address;
  Ref<PlayerService::PlayerServiceRequest> _request;
};

}  // namespace Service

using Service::RavoRequests;

}  // namespace VezodOdod::Ravo
