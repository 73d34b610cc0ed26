/*
 * Passes the account id on to analytics whenever the user data changes, from `Initialize` until
 * `Dispose` ends the subscription.
 */
#pragma once

#include "backend/account/UserService.h"
#include "backend/scope/IEventService.h"
#include "engine/inject/EntryPoints.h"

namespace VezodOdod::Ravo {

// Keeps the user property "account_id" at the current account's id.
class UserTracker : public Owner, public IInitializable {
 public:
  UserTracker(User::UserService& userService, IEventService& eventService)
      : _userService(userService), _eventService(eventService) {}

  void Initialize() override {
    _userService.UserData().Data().Subscribe(this, &UserTracker::Track);
  }
  void Dispose() { _userService.UserData().Data().Changed.RemoveAllOf(this); }

 private:
  void Track(const std::optional<UserModel>& user) {
    // No user, or one without this account, gives 0, which is not passed on: the property then
    // keeps the last id.
    int id = user && user->VelmoAuthAccount ? user->VelmoAuthAccount->ID : 0;
    if (id > 0) _eventService.SetUserProperty("account_id", id);
  }

  User::UserService& _userService;
  IEventService& _eventService;
};

}  // namespace VezodOdod::Ravo
