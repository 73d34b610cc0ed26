#include "backend/account/requests/RavoRequests.h"

#include "engine/localization/Localization.h"

namespace VezodOdod::Ravo::Service {
namespace {

using DataModel::BaseModel;
using DataModel::SignModel;
using PlayerService::Cookie;

std::string PersonalDataPath(const std::string& key) {
  return "account/customData/" + PercentEncode(key);
}

}  // namespace

template <class T>
Reply<T> RavoRequests::Sign(std::string path, Json body) {
  return _request->SendAsync<T>("POST", std::move(path), std::move(body), Cookie::Save);
}

Reply<SignModel> RavoRequests::SilentSignAsync() {
  return _request->SendAsync<SignModel>("POST", "account/silentSignup", _address.Body());
}

Reply<BaseModel> RavoRequests::SilentLoginAsync(const std::string& vjwt) {
  return Sign<BaseModel>("account/silentLogin",
                         Json::Map{{"VJWT", vjwt}, {"storeKey", _address.StoreKey()}});
}

Reply<UserModel> RavoRequests::WhoAmIAsync() {
  return _request->SendAsync<UserModel>("GET", "user/whoami");
}

Reply<UserModel> RavoRequests::LogoutAsync() {
  return _request->SendAsync<UserModel>("GET", "account/logout", {}, Cookie::Save);
}

Reply<SignModel> RavoRequests::LoginMigrationAuth(const std::string& type, int64_t id) {
  return Sign<SignModel>("account/migrationAuth",
                         _address.Body({{"key", fmt::format("{}-{}", type, id)}}));
}

Reply<SignModel> RavoRequests::LoginWithEmailAsync(const std::string& email,
                                                   const std::string& password) {
  return Sign<SignModel>("account/login", _address.CredentialsBody(email, password));
}

Reply<SignModel> RavoRequests::LoginWithSocialAsync(const std::string& provider,
                                                    const Json& rawData) {
  return Sign<SignModel>("account/social",
                         _address.Body({{"provider", provider}, {"raw", rawData}}));
}

Reply<SignModel> RavoRequests::SignUpAsync(const std::string& email, const std::string& password) {
  return Sign<SignModel>("account/signup", _address.CredentialsBody(email, password));
}

Reply<BaseModel> RavoRequests::RegisterWithEmailAsync(const std::string& email,
                                                      const std::string& password) {
  return Sign<BaseModel>("account/updateAccountEmailAuth",
                         Json::Map{{"email", ToLower(email)}, {"newPassword", password}});
}

Reply<BaseModel> RavoRequests::RegisterByEmailMailAsync(const std::string& email,
                                                        const std::string& password) {
  return Sign<BaseModel>("account/signupByEmailMail",
                         Json::Map{{"email", ToLower(email)}, {"password", password}});
}

Reply<DataModel::ExistsModel> RavoRequests::RegisterWithOnlyEmailAsync(const std::string& email,
                                                                       const std::string& lang) {
  return Sign<DataModel::ExistsModel>(
      "account/signupWithOnlyEmail",
      Json::Map{{"email", ToLower(email)}, {"language", ToLower(lang)}});
}

Reply<bool> RavoRequests::RestoreEmailAsync(const std::string& email) {
  return _request->SendAsync<bool>("POST", "account/restore",
                                   _address.Body({{"language", Localization::CurrentLanguageCode()},
                                                  {"email", ToLower(email)}}));
}

Reply<bool> RavoRequests::ChangePasswordAsync(const std::string& passwordToSet,
                                              const std::string& currentPassword) {
  return _request->SendAsync<bool>(
      "POST", "account/updatePassword",
      Json::Map{{"newPassword", passwordToSet}, {"oldPassword", currentPassword}});
}

Reply<bool> RavoRequests::ChangeEmailAsync(const std::string& newEmail) {
  return _request->SendAsync<bool>("POST", "account/changeEmail",
                                   _address.Body({{"email", ToLower(newEmail)}}));
}

Reply<UserModel> RavoRequests::DeleteAccountAsync() {
  return _request->SendAsync<UserModel>("DELETE", "account", {}, Cookie::Save);
}

Reply<std::string> RavoRequests::SendApplicationLanguageCode(const std::string& code) {
  return _request->SendAsync<std::string>("POST", "account/language",
                                          Json::Map{{"language", code}});
}

Reply<std::vector<DeviceData>> RavoRequests::GetAllDevices() {
  return _request->SendAsync<std::vector<DeviceData>>("GET", "account/devices");
}

Reply<std::string> RavoRequests::AddDevice(const DeviceData& data) {
  return _request->SendAsync<std::string>("POST", "account/devices", ToJson(data));
}

Reply<std::string> RavoRequests::DeleteDevice(const std::string& id) {
  return _request->SendAsync<std::string>("DELETE", "account/devices/" + PercentEncode(id));
}

Reply<DataModel::AccountData> RavoRequests::GetAccountData() {
  return _request->SendAsync<DataModel::AccountData>("GET", "account/data");
}

Reply<std::string> RavoRequests::SetAccountData(const DataModel::AccountData& accountData) {
  return _request->SendAsync<std::string>("POST", "account/data",
                                          Json::Map{{"data", ToJson(accountData)}});
}

Reply<DataModel::PersonalData> RavoRequests::GetAccountPersonalDataAsync(const std::string& key) {
  return _request->SendAsync<DataModel::PersonalData>("GET", PersonalDataPath(key));
}

Reply<std::string> RavoRequests::GetAllAccountPersonalDataAsync() {
  return _request->SendAsync<std::string>("GET", PersonalDataPath(""));
}

Reply<std::string> RavoRequests::SetAccountPersonalDataAsync(const std::string& key,
                                                             const std::string& data) {
  return _request->SendAsync<std::string>("POST", PersonalDataPath(key),
                                          Json::Map{{"value", data}});
}

Reply<std::vector<DataModel::Event>> RavoRequests::GetEvents() {
  return _request->SendAsync<std::vector<DataModel::Event>>("GET", "events");
}

Reply<std::vector<DataModel::AbTest>> RavoRequests::GetAbTests() {
  return _request->SendAsync<std::vector<DataModel::AbTest>>("GET", "abtest");
}

Reply<DataModel::AbTestWithVariant> RavoRequests::GetAbTestVariant(int id) {
  return _request->SendAsync<DataModel::AbTestWithVariant>("GET", fmt::format("abtest/{}", id));
}

}  // namespace VezodOdod::Ravo::Service
