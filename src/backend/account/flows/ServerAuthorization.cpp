#include "backend/account/flows/ServerAuthorization.h"

#include "backend/scope/RavoWrapper.h"
#include "core/signals/AppSignals.h"

namespace VelmoCore::Server {

using VezodOdod::Ravo::User::UserAccountService;

void VelmoServerAuthorization::OnCreate() {
  Signals::Get<OnRemovedAccountSignal>().AddListener(this,
                                                     &VelmoServerAuthorization::AccountRemoved);
}

void VelmoServerAuthorization::OnDestroy() {
  Signals::Get<OnRemovedAccountSignal>().RemoveListenersOf(this);
}

void VelmoServerAuthorization::OnFirstFrame() {
  if (Ref<RavoWrapper> ravo = RavoWrapper::Instance) _userService = ravo->UserService();
}

UserAccountService* VelmoServerAuthorization::Service() {
  if (!_userService && RavoWrapper::Instance) _userService = RavoWrapper::Instance->UserService();
  if (!_userService) throw std::runtime_error("[VelmoServerAuthorization] No account service yet");
  return &_userService->UserAccountService();
}

void VelmoServerAuthorization::SetProcessingState(bool state) {
  _processing = state;
  Signals::Get<ShowProcessingSignal>().Dispatch(state);
}

Task<> VelmoServerAuthorization::LoginVelmo(std::string email, std::string password) {
  return Run(Operation::Login, std::move(email), std::move(password));
}
Task<> VelmoServerAuthorization::SignUpVelmo(std::string email, std::string password) {
  return Run(Operation::SignUp, std::move(email), std::move(password));
}
Task<> VelmoServerAuthorization::LogoutVelmo() { return Run(Operation::Logout, {}, {}); }
Task<> VelmoServerAuthorization::DeleteAccount() { return Run(Operation::Delete, {}, {}); }
Task<> VelmoServerAuthorization::ForgetPassword(std::string email) {
  return Run(Operation::Forget, std::move(email), {});
}

Task<> VelmoServerAuthorization::UpdateEmail(std::string email, Callback<bool> isSuccess) {
  if (_processing) {
    Log::Warning("Auth in processing");
    co_return;
  }
  throw std::logic_error("[VelmoServerAuthorization] Changing the address is not offered");
}

void VelmoServerAuthorization::AccountRemoved() { StartRoutine(LogoutVelmo()); }

// One flow: the busy dots while it runs, then one outcome for the screens. Only a flow that has
// succeeded counts for the analytics.
Task<> VelmoServerAuthorization::Run(Operation operation, std::string email, std::string password) {
  static constexpr AccountUpdateType Kinds[] = {
      AccountUpdateType::SignIn, AccountUpdateType::SignUp, AccountUpdateType::SignOut,
      AccountUpdateType::Delete, AccountUpdateType::ForgotPassword};
  AccountUpdateType kind = Kinds[static_cast<int>(operation)];
  if (_processing) {
    Log::Warning("Auth in processing");
    co_return;
  }
  SetProcessingState(true);
  std::shared_ptr<const PlayerRequestException> failure;
  std::exception_ptr other;
  try {
    CancellationToken token = DestroyToken();
    UserAccountService& service = *Service();
    switch (operation) {
      case Operation::Login:
        co_await service.LoginAsync(email, password, token);
        break;
      case Operation::SignUp:
        co_await service.RegisterUserAsync(email, password, token);
        break;
      case Operation::Logout:
        co_await service.Logout(token);
        break;
      case Operation::Delete:
        co_await service.DeleteAccount(token);
        break;
      case Operation::Forget:
        co_await service.RestorePasswordAsync(email);
        break;
    }
  } catch (const PlayerRequestException& error) {
    failure = std::make_shared<PlayerRequestException>(error);
  } catch (...) {
    other = std::current_exception();
  }
  bool succeeded = !failure && !other;
  // A deletion is counted before the screens hear of it, the others after.
  if (succeeded && kind == AccountUpdateType::Delete) {
    Signals::Get<AnalyticsAccountUpdateSignal>().Dispatch(kind);
  }
  if (!other) Signals::Get<AccountDataUpdatedSignal>().Dispatch(kind, failure);
  if (succeeded && kind != AccountUpdateType::Delete && kind != AccountUpdateType::ForgotPassword) {
    Signals::Get<AnalyticsAccountUpdateSignal>().Dispatch(kind);
  }
  SetProcessingState(false);
  Signals::Get<AccountFlowFinishedSignal>().Dispatch(kind);
  if (other) std::rethrow_exception(other);
}

void VelmoSignDispatcher::OnCreate() {
  if (!_velmoServerAuthorization) {
    _velmoServerAuthorization = FindComponent<VelmoServerAuthorization>();
  }
}

Ref<VelmoServerAuthorization> VelmoSignDispatcher::Authorization() {
  if (!_velmoServerAuthorization) {
    _velmoServerAuthorization = FindComponent<VelmoServerAuthorization>();
  }
  if (!_velmoServerAuthorization)
    throw std::runtime_error("[VelmoSignDispatcher] No authorization");
  return _velmoServerAuthorization;
}

void VelmoSignDispatcher::Login(std::string email, std::string password) {
  Ref<VelmoServerAuthorization> authorization = Authorization();
  authorization->StartRoutine(authorization->LoginVelmo(std::move(email), std::move(password)));
}

void VelmoSignDispatcher::SignUp(std::string email, std::string password) {
  Ref<VelmoServerAuthorization> authorization = Authorization();
  authorization->StartRoutine(authorization->SignUpVelmo(std::move(email), std::move(password)));
}

void VelmoSignDispatcher::Logout() {
  Ref<VelmoServerAuthorization> authorization = Authorization();
  authorization->StartRoutine(authorization->LogoutVelmo());
}

void VelmoSignDispatcher::Delete() {
  Ref<VelmoServerAuthorization> authorization = Authorization();
  authorization->StartRoutine(authorization->DeleteAccount());
}

void VelmoSignDispatcher::Forget() {
  Ref<VelmoServerAuthorization> authorization = Authorization();
  authorization->StartRoutine(authorization->ForgetPassword(_email ? _email->GetText() : ""));
}

void VelmoSignDispatcher::UpdateEmail(std::string email, Callback<bool> onComplete) {
  Ref<VelmoServerAuthorization> authorization = Authorization();
  authorization->StartRoutine(authorization->UpdateEmail(std::move(email), onComplete));
}

}  // namespace VelmoCore::Server
