#pragma once

#include <string>
#include <vector>

#include "backend/player/PlayerModels.h"
#include "backend/requests/PlayerServiceConfig.h"
#include "backend/requests/PlayerServiceRequest.h"
#include "backend/store/StoreData.h"
#include "core/async/Disposable.h"

namespace VezodOdod::PlayerService {

// The older client of the player service; accounts now go through `RavoRequests`, whose session it
// shares. One request a method, which hands back the reply or the failure as it came. Once
// disposed, it fails every call without sending it.
class PlayerService : public DisposableWithCts {
 public:
  PlayerService(PlayerServiceAddress address, PlayerServiceRequest& request)
      : _address(std::move(address)), _request(&request) {}

  Reply<AppStatus> CheckGameVersionAsync(const std::string& version);
  Reply<ContentLocation> GetContentLocationAsync(const std::string& version);
  Reply<StoreData> GetStoreDataAsync();
  template <class T>
  Reply<CustomDataResponse<T>> GetCustomDataAsync(const std::string& key) {
    return Send<CustomDataResponse<T>>("POST", "store/getData", Json::Map{{"key", key}});
  }

  Reply<UserInfo> GetUserInfoAsync();
  Reply<UserInfo> WhoAmIAsync();
  Reply<User> IdentAsync(const std::string& deviceId);
  Reply<User> CreateGuestAsync();
  Reply<User> LogoutToGuest();
  Reply<User> LogoutToGuestAfterAccountRemoval();
  Reply<StateModel> LogoutAsync();
  Reply<bool> RegisterWithEmailAsync(const std::string& email, const std::string& password);
  Reply<User> LoginWithEmailAsync(const std::string& email, const std::string& password);
  Reply<User> LoginWithSocialAsync(const std::string& provider, const Json& rawData);
  Reply<bool> RestoreEmailAsync(const std::string& email);
  Reply<bool> ChangeEmailAsync(const std::string& newEmail);
  Reply<User> DeleteAccountAsync();

  Reply<ProfileMainData> GetProfileAsync(int64_t id);
  Reply<ProfileMainData> CreateProfileAsync(const Json::Map& data);
  Reply<ProfileMainData> UpdateProfileAsync(const Json::Map& data);
  Reply<ArrayData<ProfileMainData>> GetProfilesAsync();
  Reply<std::string> DeleteProfileAsync(int64_t id, int64_t userId);
  Reply<ArrayData<ProfileCollect>> GetAllCollectsAsync(int64_t profileId);
  Reply<Profile> CreateCollectAsync(const Json::Map& data);
  Reply<ProfileGolds> GetGoldsAsync(int64_t profileId);
  Reply<ProfileGolds> ChangeGoldsAsync(int64_t profileId, int golds);
  Reply<ArrayData<ProfileProgress>> GetProgressAsync(int64_t profileId);
  Reply<std::string> UpdateProgressAsync(const Json::Map& data);
  Reply<std::string> SetProgressAsync(const Json::Map& data);
  Reply<ProfileAchievements> ChangeAchievementsAsync(
      const std::vector<RequestProfileAchievement>& requestProfileAchievements);
  Reply<std::vector<ProfileAchievements>> GetAchievementsAsync(int64_t profileId);

 private:
  template <class T>
  Reply<T> Send(std::string method, std::string path, Json body = {},
                Cookie cookie = Cookie::Ignore) {
    ThrowIfDisposed();
    co_return co_await _request->SendAsync<T>(method, path, body, cookie);
  }

  PlayerServiceAddress _address;
  Ref<PlayerServiceRequest> _request;
};

}  // namespace VezodOdod::PlayerService
