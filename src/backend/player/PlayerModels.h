// Users and child profiles, as the older client `PlayerService` receives them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/player/IModel.h"

namespace VezodOdod::PlayerService {
inline namespace Models {

struct Account : IModel {
  std::string OAuthId, OAuthProvider, OAuthData, Email;
  Json Verified;
  std::string EncryptedPassword, LastLoginDate, Hash, HashExpiredAt;

  ENGINE_RECORD(Account, Fields(ID, CreatedAt, UpdatedAt, OAuthId, OAuthProvider, OAuthData, Email,
                                Verified, EncryptedPassword, LastLoginDate, Hash, HashExpiredAt));
};

struct Store : IModel {
  std::string Name, Key;
  Json Meta;
  std::string ApplePackageName, GooglePackageName;
  int PrevMaxNumberOfProfiles = 0;
  int MaxNumberOfProfiles = 0;
  bool WithProfiles = false;

  ENGINE_RECORD(Store, Fields(ID, CreatedAt, UpdatedAt, Name, Key, Meta, ApplePackageName,
                              GooglePackageName, PrevMaxNumberOfProfiles, MaxNumberOfProfiles,
                              WithProfiles));
};

struct Device : IModel {
  Json Meta, LastUsedAt;
  // The id that `IdentAsync` sent.
  std::string Idfa;
  Json VendorId;

  ENGINE_RECORD(Device, Fields(ID, CreatedAt, UpdatedAt, Meta, LastUsedAt, Idfa, VendorId));
};

struct User : IModel {
  Json State, Meta;
  // None for a guest.
  std::optional<Models::Account> Account;
  std::optional<Models::Store> Store;
  std::optional<Models::Device> Device;
  int CoinFlow = 0;
  int MaxNumberOfProfiles = 0;

  ENGINE_RECORD(User, Fields(State, Meta, Account, Store, Device, CoinFlow, MaxNumberOfProfiles, ID,
                             CreatedAt, UpdatedAt));
};

struct StateModel {
  bool Status = false;

  ENGINE_RECORD(StateModel, Fields(Status));
};

struct ProfileMainData : IModel {
  std::string AvatarId, ProfileName, Grade;
  int StarsCount = 0;
  std::string Other;
  int64_t UserId = 0, AccountId = 0, StoreId = 0;
  int GoldsCount = 0;

  ENGINE_RECORD(ProfileMainData, Fields(ID, CreatedAt, UpdatedAt, AvatarId, ProfileName, Grade,
                                        (StarsCount, AtLeast(0)), Other, UserId, AccountId, StoreId,
                                        (GoldsCount, AtLeast(0))));
};

struct ProfileProgress : IModel {
  int StarsCount = 0;
  float Accuracy = 0;
  std::string Grade, GameName, TopicName, SubTopicName, SubSubTopicName, Other;

  ENGINE_RECORD(ProfileProgress,
                Fields((StarsCount, AtLeast(0)), Accuracy, Grade, GameName, TopicName, SubTopicName,
                       SubSubTopicName, Other, ID, CreatedAt, UpdatedAt));
};

struct ProfileCollect : IModel {
  std::string ItemName, CollectsName, CollectsType, Other;

  ENGINE_RECORD(ProfileCollect,
                Fields(ID, CreatedAt, UpdatedAt, ItemName, CollectsName, CollectsType, Other));
};

struct ProfileGolds : IModel {
  int Golds = 0, Bonus = 0;

  ENGINE_RECORD(ProfileGolds, Fields(ID, CreatedAt, UpdatedAt, Golds, Bonus));
};

struct ProfileAchievements : IModel {
  int64_t ProfileId = 0;
  std::string AchieveName;
  int Count = 0;

  ENGINE_RECORD(ProfileAchievements,
                Fields(ID, ProfileId, AchieveName, (Count, AtLeast(0)), CreatedAt, UpdatedAt));
};

struct Profile {
  std::optional<ProfileMainData> MainData;
  std::vector<ProfileProgress> Progress;
  std::vector<ProfileCollect> Collects;

  ENGINE_RECORD(Profile, Fields(MainData, Progress, Collects));
};

struct Profiles {
  std::vector<Profile> AllProfiles;

  ENGINE_RECORD(Profiles, Fields(AllProfiles));
};

struct UserInfo {
  int64_t UserBalance = 0;
  std::optional<Models::User> User;
  std::optional<Models::Profiles> Profiles;

  ENGINE_RECORD(UserInfo, Fields(UserBalance, User, Profiles));
};

// One change of an achievement's count.
struct RequestProfileAchievement {
  int64_t ProfileId = 0;
  std::string AchieveName;
  int Count = 0;

  ENGINE_RECORD(RequestProfileAchievement,
                Fields((ProfileId, "profileId"), (AchieveName, "achieveName"), (Count, "count")));
};

struct OtherData {
  std::string ProfileInternalId;
  int WeeklyGoalMinutes = 0, ProfileIndex = 0, MaxProfileIndex = 0;
  bool IsFirstActivityPassed = false;
  std::map<std::string, Json> ProfileModel;

  ENGINE_RECORD(OtherData, Fields(ProfileInternalId, WeeklyGoalMinutes, ProfileIndex,
                                  MaxProfileIndex, IsFirstActivityPassed, ProfileModel));
};

}  // namespace Models
}  // namespace VezodOdod::PlayerService
