// What the app announces about the account and the store.
#pragma once

#include <optional>

#include "backend/store/StoreData.h"
#include "core/signals/Signals.h"

namespace VelmoCore::Server {

enum class AccountUpdateType {
  None,
  SignIn,
  SignUp,
  SignOut,
  ForgotPassword,
  UpdatePassword,
  UpdateEmail,
  Delete,
};

// `Delete` comes before the logout that follows it.
struct AnalyticsAccountUpdateSignal : ASignal<AccountUpdateType> {};
// The store's catalogue is fresh from the server. It comes once in a run at most.
struct OnGetStoreStateSignal : ASignal<std::optional<VezodOdod::PlayerService::StoreData>> {};
// The server was reached but gave no catalogue: what the device has is all there is in this run.
struct OnStoreStateRefreshFailedSignal : ASignal<> {};

}  // namespace VelmoCore::Server
