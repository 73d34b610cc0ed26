#include "backend/player/PlayerService.h"

namespace VezodOdod::PlayerService {
namespace {

Json OfProfile(int64_t profileId) {
  return Json::Map{{"filters", Json::Map{{"profile", profileId}}}};
}

}  // namespace

Reply<AppStatus> PlayerService::CheckGameVersionAsync(const std::string& version) {
  return Send<AppStatus>("POST", "user/checkVersion", Json::Map{{"version", version}});
}

Reply<ContentLocation> PlayerService::GetContentLocationAsync(const std::string& version) {
  return Send<ContentLocation>("POST", "store/contentAssets",
                               _address.Body({{"version", version}}));
}

Reply<StoreData> PlayerService::GetStoreDataAsync() {
  return Send<StoreData>("GET", "store/state");
}

Reply<UserInfo> PlayerService::GetUserInfoAsync() { return Send<UserInfo>("GET", "user/info"); }

Reply<UserInfo> PlayerService::WhoAmIAsync() { return Send<UserInfo>("GET", "user/whoami"); }

Reply<User> PlayerService::IdentAsync(const std::string& deviceId) {
  return Send<User>("POST", "user/ident", _address.Body({{"idfa", deviceId}}), Cookie::Save);
}

Reply<User> PlayerService::CreateGuestAsync() {
  return Send<User>("GET", "user/guest?storeKey=" + _address.StoreKey(), {}, Cookie::Save);
}

Reply<User> PlayerService::LogoutToGuest() {
  return Send<User>("GET", "user/logoutToGuest?storeKey=" + _address.StoreKey(), {}, Cookie::Save);
}

Reply<User> PlayerService::LogoutToGuestAfterAccountRemoval() {
  return Send<User>("GET", "user/guestAfterAccountRemoval", {}, Cookie::Save);
}

Reply<StateModel> PlayerService::LogoutAsync() { return Send<StateModel>("GET", "account/logout"); }

Reply<bool> PlayerService::RegisterWithEmailAsync(const std::string& email,
                                                  const std::string& password) {
  return Send<bool>("POST", "account/signup", _address.CredentialsBody(email, password));
}

Reply<User> PlayerService::LoginWithEmailAsync(const std::string& email,
                                               const std::string& password) {
  return Send<User>("POST", "account/login", _address.CredentialsBody(email, password),
                    Cookie::Save);
}

Reply<User> PlayerService::LoginWithSocialAsync(const std::string& provider, const Json& rawData) {
  return Send<User>("POST", "account/social",
                    _address.Body({{"provider", provider}, {"raw", rawData}}), Cookie::Save);
}

Reply<bool> PlayerService::RestoreEmailAsync(const std::string& email) {
  return Send<bool>("POST", "account/restore", _address.Body({{"email", ToLower(email)}}));
}

Reply<bool> PlayerService::ChangeEmailAsync(const std::string& newEmail) {
  return Send<bool>("POST", "account/changeEmail", _address.Body({{"email", ToLower(newEmail)}}));
}

Reply<User> PlayerService::DeleteAccountAsync() {
  return Send<User>("DELETE", "account", {}, Cookie::Save);
}

Reply<ProfileMainData> PlayerService::GetProfileAsync(int64_t id) {
  return Send<ProfileMainData>("GET", fmt::format("profile?&id={}", id));
}

Reply<ProfileMainData> PlayerService::CreateProfileAsync(const Json::Map& data) {
  return Send<ProfileMainData>("POST", "profile", data);
}

Reply<ProfileMainData> PlayerService::UpdateProfileAsync(const Json::Map& data) {
  return Send<ProfileMainData>("PUT", "profile", data);
}

Reply<ArrayData<ProfileMainData>> PlayerService::GetProfilesAsync() {
  return Send<ArrayData<ProfileMainData>>("GET", "profiles");
}

Reply<std::string> PlayerService::DeleteProfileAsync(int64_t id, int64_t userId) {
  return Send<std::string>("DELETE", fmt::format("profile?userId={}&id={}", userId, id));
}

Reply<ArrayData<ProfileCollect>> PlayerService::GetAllCollectsAsync(int64_t profileId) {
  return Send<ArrayData<ProfileCollect>>("POST", "profile/all-collects", OfProfile(profileId));
}

Reply<Profile> PlayerService::CreateCollectAsync(const Json::Map& data) {
  return Send<Profile>("POST", "profile/collects", data);
}

Reply<ProfileGolds> PlayerService::GetGoldsAsync(int64_t profileId) {
  return Send<ProfileGolds>("GET", fmt::format("profile/golds?profileId={}", profileId));
}

Reply<ProfileGolds> PlayerService::ChangeGoldsAsync(int64_t profileId, int golds) {
  return Send<ProfileGolds>("POST", "profile/golds",
                            Json::Map{{"profileId", profileId}, {"golds", golds}});
}

Reply<ArrayData<ProfileProgress>> PlayerService::GetProgressAsync(int64_t profileId) {
  return Send<ArrayData<ProfileProgress>>("POST", "profile/get-progress", OfProfile(profileId));
}

Reply<std::string> PlayerService::UpdateProgressAsync(const Json::Map& data) {
  return Send<std::string>("PUT", "profile/progress", data);
}

Reply<std::string> PlayerService::SetProgressAsync(const Json::Map& data) {
  return Send<std::string>("POST", "profile/progress", data);
}

Reply<ProfileAchievements> PlayerService::ChangeAchievementsAsync(
    const std::vector<RequestProfileAchievement>& requestProfileAchievements) {
  return Send<ProfileAchievements>("POST", "profile/achieves", ToJson(requestProfileAchievements));
}

Reply<std::vector<ProfileAchievements>> PlayerService::GetAchievementsAsync(int64_t profileId) {
  return Send<std::vector<ProfileAchievements>>(
      "GET", fmt::format("profile/achieve?profileId={}", profileId), {}, Cookie::Save);
}

}  // namespace VezodOdod::PlayerService
