#include "backend/player/SignPlayerService.h"

#include "engine/device/Device.h"

namespace VezodOdod::PlayerService {

namespace {

constexpr std::string_view PortraitProvider = "apple";

}  // namespace

// --- The current user ---

void UserIdentificationData::Init() {
  if (_storage.IsExists(StorageKey)) _userData.Set(_storage.Load<std::optional<User>>(StorageKey));
}

int64_t UserIdentificationData::MainID() const {
  const std::optional<User>& user = _userData.Value();
  if (!user) return 0;
  return user->Account ? user->Account->ID : user->ID;
}

bool UserIdentificationData::IsSigned() const {
  return _userData.Value() && _userData.Value()->Account.has_value();
}

void UserIdentificationData::SetUserData(const User& user) {
  _userData.Set(user);
  _storage.Save(StorageKey, user);
}

// --- What the flows tell ---

void PlayerAccountLoginModel::AccountSignInSocial(const std::string& provider,
                                                  const std::string& email) {
  OnAccountSignInSocial(provider, email);
  _isAfterLogout = false;
}

void PlayerAccountLoginModel::AccountSignUpSocial(const std::string& email,
                                                  const std::string& provider) {
  OnAccountSignUpSocial(email, provider);
  _isAfterLogout = false;
}

void PlayerAccountLoginModel::AccountSignInEmail(const std::string& email) {
  OnAccountSignInEmail(email);
  _isAfterLogout = false;
}

void PlayerAccountLoginModel::AccountSignUpEmail(const std::string& email) {
  OnAccountSignUpEmail(email);
  _isAfterLogout = false;
}

void PlayerAccountLoginModel::AccountLogout(const std::string& email) {
  OnAccountLogout(email);
  _isAfterLogout = true;
}

void PlayerAccountLoginModel::AccountDelete(int64_t accountId) {
  OnAccountDelete(accountId);
  _isAfterLogout = false;
}

// --- The flows ---

std::string SignPlayerService::EmailOf(const User& user) {
  return user.Account ? user.Account->Email : "";
}

std::string SignPlayerService::ProviderOf(const std::optional<User>& user) {
  return user && user->Account ? user->Account->OAuthProvider : "";
}

Task<> SignPlayerService::UpdateData() { co_await _dataSync->Sync(); }

Task<> SignPlayerService::SignUpVelmo(std::string email, std::string password,
                                      CancellationToken token) {
  bool signedUp = (co_await _playerService->RegisterWithEmailAsync(email, password)).Payload();
  if (!signedUp) throw std::runtime_error("Cant sign");
  co_await LoginVelmo(email, password, true, token);
}

Task<> SignPlayerService::LoginVelmo(std::string email, std::string password, bool isAfterSignUp,
                                     CancellationToken token) {
  User user = (co_await _playerService->LoginWithEmailAsync(email, password)).Payload();
  co_await AfterSign(user, isAfterSignUp, token);
  // Listeners hear the sign-in once more after `AfterSign`; those that count must count once.
  _model->AccountSignInEmail(EmailOf(user));
}

Task<> SignPlayerService::AfterSign(User user, bool isAfterSignUp, CancellationToken) {
  _userData->SetUserData(user);
  isAfterSignUp ? _model->AccountSignUpEmail(EmailOf(user))
                : _model->AccountSignInEmail(EmailOf(user));
  co_await UpdateData();
}

Task<> SignPlayerService::SignUpSocial(std::string provider, CancellationToken token) {
  SetPortraitMode(provider);
  try {
    auto sign = std::ranges::find_if(
        _signs, [&](const Ref<IUserSign>& each) { return each && each->Provider() == provider; });
    if (sign == _signs.end()) throw std::runtime_error("Target sign not found");
    std::optional<std::string> answer = co_await (*sign)->SignInAsync(token);
    if (!answer) throw std::runtime_error("SignIn data is null");
    Json payload = _signData->GetSignData(provider, *answer);
    co_await SignSocialVelmo(provider, std::move(payload), token);
  } catch (...) {
    RevertUI(provider);
    throw;
  }
  RevertUI(provider);
}

Task<> SignPlayerService::SignSocialVelmo(std::string provider, Json signData, CancellationToken) {
  DateTime sentAt =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  User user = (co_await _playerService->LoginWithSocialAsync(provider, signData)).Payload();
  DateTime createdAt = user.Account ? user.Account->CreatedAt : DateTime{};
  bool isNew = sentAt < createdAt + NewAccountWindow;
  RevertUI(provider);
  SetPortraitMode(provider);
  isNew ? _model->AccountSignUpSocial(EmailOf(user), provider)
        : _model->AccountSignInSocial(provider, EmailOf(user));
  _userData->SetUserData(user);
  co_await UpdateData();
}

void SignPlayerService::SetPortraitMode(const std::string& provider) {
  if (provider != PortraitProvider) return;
  _portraitLocked = true;
  _rectsPositionSaver.SaveProperties();
  engine::Device::ScreenRotation().mode = engine::Device::Rotation::Mode::Portrait;
}

void SignPlayerService::RevertUI(const std::string& provider) {
  if (provider != PortraitProvider) return;
  _portraitLocked = false;
  engine::Device::ScreenRotation().mode = engine::Device::Rotation::Mode::Automatic;
  _rectsPositionSaver.RevertRects();
}

Task<> SignPlayerService::Logout(CancellationToken token) {
  std::optional<User> before = _userData->UserData().Value();
  std::string email = before ? EmailOf(*before) : "";
  std::string provider = ProviderOf(before);
  co_await _removeHandler->AccountLogout();
  _userData->SetUserData((co_await _playerService->LogoutToGuest()).Payload());
  _model->AccountLogout(email);
  co_await AfterLogout(provider, token);
}

Task<> SignPlayerService::AfterLogout(std::string provider, CancellationToken) {
  SocialLogout(provider);
  co_await UpdateData();
}

void SignPlayerService::SocialLogout(const std::string& provider) {
  for (const Ref<IUserSign>& sign : _signs) {
    if (sign && sign->Provider() == provider) sign->SignOut();
  }
}

Task<> SignPlayerService::LogoutAfterCancelMerge(CancellationToken) {
  _userData->SetUserData((co_await _playerService->LogoutToGuest()).Payload());
  co_await UpdateData();
}

Task<> SignPlayerService::DeleteAccount(std::string, CancellationToken token) {
  int64_t accountId = _userData->MainID();
  std::string provider = ProviderOf(_userData->UserData().Value());
  co_await _removeHandler->AccountDelete();
  _userData->SetUserData((co_await _playerService->DeleteAccountAsync()).Payload());
  co_await AfterLogout(provider, token);
  _model->AccountDelete(accountId);
}

Task<> SignPlayerService::RestorePasswordAsync(std::string email) {
  (co_await _playerService->RestoreEmailAsync(email)).ThrowIfEmpty();
}

// --- A deleted account, and identification ---

Task<> AccountDeletedService::LogoutUnexpectedDeleteAccount() {
  co_await _removeHandler->AccountHasDeleted();
  _userData->SetUserData((co_await _playerService->LogoutToGuestAfterAccountRemoval()).Payload());
}

Task<> IdentificationPlayer::IdentAsync(std::string deviceId) {
  int code = 0;
  try {
    UserInfo info = (co_await _playerService->WhoAmIAsync()).Payload();
    if (!info.User) throw DecodeError("The player service named no user");
    _userData->SetUserData(*info.User);
    co_return;
  } catch (const PlayerRequestException& failure) {
    code = failure.ErrorDescription.Code;
  }
  switch (code) {
    case 403:
      _userData->SetUserData((co_await _playerService->CreateGuestAsync()).Payload());
      break;
    case 404:
      _userData->SetUserData((co_await _playerService->IdentAsync(deviceId)).Payload());
      break;
    case 1404:
      co_await _deleted->LogoutUnexpectedDeleteAccount();
      break;
    default:
      throw std::runtime_error("Can't ident user");
  }
}

}  // namespace VezodOdod::PlayerService
