#pragma once

#include <cstdint>
#include <optional>

#include "backend/account/requests/DataModel.h"
#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::Ravo::User {

// The current account's record.
class IUserData {
 public:
  virtual ~IUserData() = default;

  // The last run's record until the server has answered, and none at the first start. Read it and
  // listen to it; only `SetUserData` may set it.
  virtual Observable<std::optional<UserModel>>& Data() = 0;
  // 0 without a record.
  virtual int64_t MainID() const = 0;
  // Whether the account has an e-mail address or a social login, and so is not anonymous.
  virtual bool IsSigned() const = 0;
  // Whether the server has told who the user is in this run. It never turns false again.
  virtual bool IsAuthorized() const = 0;
  virtual void SetUserData(const UserModel& model) = 0;
};

class UserData final : public Owner, public IUserData {
 public:
  explicit UserData(KeyValueStorage storage) : _fileStorage(std::move(storage)) {}

  // Restores the last run's record.
  void Init();

  Observable<std::optional<UserModel>>& Data() override { return _data; }
  int64_t MainID() const override;
  bool IsSigned() const override;
  bool IsAuthorized() const override { return _isAuthorized; }
  void SetUserData(const UserModel& model) override;

 private:
  const DataModel::VelmoAuthAccount* Account() const;

  bool _isAuthorized = false;
  Observable<std::optional<UserModel>> _data;
  KeyValueStorage _fileStorage;
};

}  // namespace VezodOdod::Ravo::User
