// The records that the account client exchanges with the player service.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/requests/DateTime.h"
#include "engine/Engine.h"

namespace VezodOdod::Ravo::Service::DataModel {

struct BaseModel {
  bool Done = false;

  ENGINE_RECORD(BaseModel, Fields(Done));
};

struct SignModel : BaseModel {
  // The account's session token. Never log it.
  std::string Vjwt;

  ENGINE_RECORD(SignModel, Fields(Done, Vjwt));
};

struct ExistsModel : BaseModel {
  // Whether an account had the address already.
  bool Exists = false;

  ENGINE_RECORD(ExistsModel, Fields(Done, Exists));
};

struct EmailAuth {
  std::string Email;
  bool Verified = false;
  DateTime CreatedAt;

  ENGINE_RECORD(EmailAuth, Fields(Email, Verified, CreatedAt));
};

// One social login.
struct ProviderAuths {
  // In capitals: "APPLE".
  std::string Provider;
  int Id = 0, AccountId = 0;
  std::string ProviderId;
  DateTime CreatedAt, UpdatedAt;

  ENGINE_RECORD(ProviderAuths, Fields(Provider, Id, AccountId, ProviderId, CreatedAt, UpdatedAt));
};

// The account's sign-in identity.
struct VelmoAuthAccount {
  // The app's main user id.
  int ID = 0;
  std::string Name;
  // A placeholder for an anonymous account; see `IUserData::IsSigned`.
  std::string Email;
  bool AllowMarketing = false;
  DateTime LastLoginAt, LastUsedAt, CreatedAt, UpdatedAt;
  Json DeletedAt;
  std::vector<EmailAuth> EmailAuths;
  std::vector<DataModel::ProviderAuths> ProviderAuths;

  ENGINE_RECORD(VelmoAuthAccount,
                Fields(ID, Name, Email, AllowMarketing, LastLoginAt, LastUsedAt, CreatedAt,
                       UpdatedAt, DeletedAt, EmailAuths, ProviderAuths));
};

struct LocalAccount {
  int ID = 0;
  DateTime CreatedAt, UpdatedAt;
  Json UnderDeletionAt;

  ENGINE_RECORD(LocalAccount, Fields(ID, CreatedAt, UpdatedAt, UnderDeletionAt));
};

struct Store {
  int ID = 0;
  std::string Name, Description, Key;
  Json Meta;
  std::string ApplePackageName, GooglePackageName;
  bool WithProfiles = false;

  ENGINE_RECORD(Store, Fields(ID, Name, Description, Key, Meta, ApplePackageName, GooglePackageName,
                              WithProfiles));
};

struct User {
  int ID = 0;
  DateTime CreatedAt, UpdatedAt;
  Json State, Meta, Locale;
  int MaxNumberOfProfiles = 0;

  ENGINE_RECORD(User, Fields(ID, CreatedAt, UpdatedAt, State, Meta, Locale, MaxNumberOfProfiles));
};

// The current account.
struct UserModel {
  std::optional<DataModel::LocalAccount> LocalAccount;
  std::optional<DataModel::VelmoAuthAccount> VelmoAuthAccount;
  std::optional<DataModel::Store> Store;
  std::optional<DataModel::User> User;

  ENGINE_RECORD(UserModel, Fields(LocalAccount, VelmoAuthAccount, Store, User));
};

// About the child.
struct AccountData {
  int Age = 0;
  std::vector<std::string> Interests;

  ENGINE_RECORD(AccountData, Fields((Age, "age"), (Interests, "interests")));
};

struct PersonalData {
  std::string Key;
  // JSON text.
  std::string Value;

  ENGINE_RECORD(PersonalData, Fields(Key, Value));
};

// An analytics event that the service knows, and whether the app may send it.
struct Event {
  std::string Name;
  bool Enabled = false;

  ENGINE_RECORD(Event, Fields(Name, Enabled));
};

struct Variant {
  std::string Data;

  ENGINE_RECORD(Variant, Fields(Data));
};

struct AbTest {
  int Id = 0;
  std::string Name;
  bool Enabled = false;
  std::vector<Variant> Variants;

  ENGINE_RECORD(AbTest, Fields(Id, Name, Enabled, Variants));
};

struct AbTestWithVariant {
  bool Enabled = false;
  // This account's index into `Variants`, as the server sent it: it may be out of range.
  int Variant = 0;
  std::vector<DataModel::Variant> Variants;

  ENGINE_RECORD(AbTestWithVariant, Fields(Enabled, Variant, Variants));
};

}  // namespace VezodOdod::Ravo::Service::DataModel

namespace VezodOdod::Ravo {

namespace DataModel = Service::DataModel;
using DataModel::UserModel;

}  // namespace VezodOdod::Ravo
