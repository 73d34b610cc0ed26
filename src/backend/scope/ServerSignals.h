// What the app announces about the account and the store.
#pragma once

#include <optional>

#include "backend/store/StoreData.h"
#include "core/signals/Signals.h"

namespace VelmoCore::Server {

// The kind of an account flow.
enum class AccountUpdateType {
  None = 0,
  SignIn = 1,
  SignUp = 2,
  SignOut = 3,
  ForgotPassword = 4,
  UpdatePassword = 5,
  UpdateEmail = 6,
  Delete = 7,
};

// After an account flow that succeeded, for the analytics.
struct AnalyticsAccountUpdateSignal : ASignal<AccountUpdateType> {};
// The store's catalogue is fresh from the server. It comes once in a run at most.
struct OnGetStoreStateSignal : ASignal<std::optional<VezodOdod::PlayerService::StoreData>> {};
// The server was reached but gave no catalogue: what the device has is all there is in this run.
struct OnStoreStateRefreshFailedSignal : ASignal<> {};

}  // namespace VelmoCore::Server
