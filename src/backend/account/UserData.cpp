#include "backend/account/UserData.h"

namespace VezodOdod::Ravo::User {
namespace {

constexpr std::string_view Key = "user_data";
// The backend gives anonymous accounts an address there.
constexpr std::string_view PlaceholderDomain = "anonymous.zolt.invalid";

}  // namespace

void UserData::Init() {
  try {
    if (_fileStorage.IsExists(Key)) _data.Set(_fileStorage.Load<std::optional<UserModel>>(Key));
  } catch (const DecodeError& error) {
    Log::Warning("[UserData] {}", error.what());
  }
}

int64_t UserData::MainID() const { return Account() ? Account()->ID : 0; }

bool UserData::IsSigned() const {
  const DataModel::VelmoAuthAccount* account = Account();
  if (!account) return false;
  bool hasOwnEmail = !account->Email.empty() && !Contains(account->Email, PlaceholderDomain);
  return hasOwnEmail || !account->ProviderAuths.empty();
}

void UserData::SetUserData(const UserModel& model) {
  _data.Set(model);
  _isAuthorized = true;
  _fileStorage.Save(Key, model);
}

const DataModel::VelmoAuthAccount* UserData::Account() const {
  const std::optional<UserModel>& user = _data.Value();
  return user && user->VelmoAuthAccount ? &*user->VelmoAuthAccount : nullptr;
}

}  // namespace VezodOdod::Ravo::User
