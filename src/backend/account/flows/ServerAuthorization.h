// The account flows behind the parents' account screens, one at a time behind the busy dots, and
// the signals by which their outcomes reach the screens and the analytics.
#pragma once

#include "backend/account/UserService.h"
#include "backend/scope/ServerSignals.h"
#include "core/signals/Signals.h"
#include "engine/canvas/controls/TextField.h"

namespace VelmoCore::Server {

using VezodOdod::PlayerService::PlayerRequestException;

// The player service's own codes in a failure's `ErrorDescription.Code`.
enum class CustomHttpStatusCode {
  AccountNotFound = 1201,
  IncorrectPassword = 1202,
  AccountAlreadyExist = 1203,
  DownloadUpdate = 1210,
  AccountRemoved = 1404,
};

// At the end of each flow, with the service's failure or none.
struct AccountDataUpdatedSignal
    : ASignal<AccountUpdateType, std::shared_ptr<const PlayerRequestException>> {};
// Last of every flow, however it ended.
struct AccountFlowFinishedSignal : ASignal<AccountUpdateType> {};
// The server says that the account is gone; the device then signs out.
struct OnRemovedAccountSignal : ASignal<> {};

class VelmoServerAuthorization : public Component {
 public:
  Task<> LoginVelmo(std::string email, std::string password);
  Task<> SignUpVelmo(std::string email, std::string password);
  Task<> LogoutVelmo();
  Task<> DeleteAccount();
  Task<> ForgetPassword(std::string email);
  // The client offers no change of address: this fails at once.
  Task<> UpdateEmail(std::string email, Callback<bool> isSuccess);
  void AccountRemoved();

  void SetProcessingState(bool state);
  bool IsProcessing() const { return _processing; }

 private:
  enum class Operation { Login, SignUp, Logout, Delete, Forget };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  Task<> Run(Operation operation, std::string email, std::string password);
  VezodOdod::Ravo::User::UserAccountService* Service();

  bool _processing = false;
  Ref<VezodOdod::Ravo::User::UserService> _userService;

  ENGINE_COMPONENT(VelmoServerAuthorization, Component);
};

// What the account screens' buttons call. Each starts a flow and returns at once.
class VelmoSignDispatcher : public Component {
 public:
  void Login(std::string email, std::string password);
  void SignUp(std::string email, std::string password);
  void Logout();
  void Delete();
  // Sends the address that `_email` shows.
  void Forget();
  void UpdateEmail(std::string email, Callback<bool> onComplete);

  void SetAuthorization(Ref<VelmoServerAuthorization> authorization) {
    _velmoServerAuthorization = authorization;
  }

 private:
  void OnCreate() override;
  Ref<VelmoServerAuthorization> Authorization();

  Ref<TextField> _email;
  // Not read: the screens hand the password to `Login` and `SignUp`.
  Ref<TextField> _password;
  Ref<VelmoServerAuthorization> _velmoServerAuthorization;

  ENGINE_COMPONENT(VelmoSignDispatcher, Component,
                   Fields(_email, _password, _velmoServerAuthorization),
                   Operations(Logout, Delete, Forget));
};

}  // namespace VelmoCore::Server
