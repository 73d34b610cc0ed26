/*
 * Checks what a parent enters, passes sign-in, sign-up, password, logout and deletion requests to
 * the dispatcher, and shows the outcome. A form validates in `OnValidateSign`, sends through
 * `OnConnectionAction`, and answers in `OnSignSuccess` or `HandleSignError`. Screens open and
 * close one another only through signals that carry screen IDs. The static `MailSentScreen::Email`
 * hands an address to the screens that tell of a mail, so it must be written before their show
 * signal goes out. Account data is looked up afresh through `Users` and `Identity`, and either may
 * have nothing to give.
 */
#include "shell/parents/account/AccountScreens.h"

#include "shell/parents/account/KeyboardFocus.h"

#include <regex>

#include "backend/scope/RavoWrapper.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "shell/parents/account/UserAccountExtensions.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/screens/WebPages.h"

namespace Fenra::Common::Screens::SettingsMenu {
namespace {

using VezodOdod::Ravo::UserModel;

// Null when the wrapper or its user service is absent, so each caller tests the result. The
// pointer leads into the service's own data and owns nothing; look it up again rather than keep
// it.
VezodOdod::Ravo::User::IUserData* Users() {
  Ref<VelmoCore::Server::RavoWrapper> ravo = VelmoCore::Server::RavoWrapper::Instance;
  Ref<VezodOdod::Ravo::User::UserService> service = ravo ? ravo->UserService() : nullptr;
  return service ? &service->UserData() : nullptr;
}

// The account's identity; none before the server has told it.
std::optional<VezodOdod::Ravo::DataModel::VelmoAuthAccount> Identity() {
  VezodOdod::Ravo::User::IUserData* users = Users();
  if (!users || !users->Data().Value()) return std::nullopt;
  // The caller gets a copy, so a kept identity does not follow later changes of the user's data.
  return users->Data().Value()->VelmoAuthAccount;
}

bool HasProvider(const VezodOdod::Ravo::DataModel::VelmoAuthAccount& account,
                 std::string_view provider) {
  // The comparison is exact, so "apple" would not match "APPLE". An account with no logins gives
  // false.
  return std::any_of(account.ProviderAuths.begin(), account.ProviderAuths.end(),
                     [&](const auto& login) { return login.Provider == provider; });
}

std::string ToLower(std::string text) {
  // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
  // which bytes above 127 can be as plain chars. Work goes byte by byte, so this suits ASCII text
  // such as codes and addresses.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

constexpr std::string_view Apple = "APPLE";

}  // namespace

void SignInScreen::OnValidateSign() {
  // The flag takes the result of the check, so a refused password leaves the form not waiting for
  // a reply that will never come.
  _isWaitingForResponse = IsValidPassword();
  if (!_isWaitingForResponse) return;
  // The fields are read when the callback runs, not when it is made, so what is sent is their
  // content at that moment.
  OnConnectionAction({this, [this] { Dispatcher()->Login(EmailText(), PasswordText()); }});
}

void SignInScreen::HandleSignError(const PlayerRequestException& failure) {
  // The code is matched in any letter case: "NOT_FOUND_ACCOUNT" also selects the unknown-address
  // warning. Any other code gets the general one, and both fields are marked either way.
  bool unknown = ToLower(failure.ErrorDescription.StatusCode) == "not_found_account";
  SetIncorrectInput((unknown ? _emailNotExist : _invalidInputWarning).Translate(),
                    {_email, _password});
}

void SignInScreen::OnSignSuccess() { Signals::Get<LogInFromMenuSignal>().Dispatch(); }

void SignInScreen::RestorePassword() {
  // The hide signal names no screen, only the active one, so it goes out before the new screen is
  // asked for.
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  Signals::Get<ShowScreenSignal>().Dispatch(_restorePasswordScreen.ID());
}

void SignUpScreen::OnAwakened() {
  UserInputSignScreen::OnAwakened();
  if (_privacyPolicyToggle) {
    // Touching the consent toggle clears the warning that a refused attempt left behind.
    _privacyPolicyToggle->AddListener({this, &SignUpScreen::ClearWarningText});
  }
  if (_privacyText) _privacyText->LinkClicked.Add(this, &SignUpScreen::HandlePrivacyTextClicked);
}

void SignUpScreen::OnDestroy() {
  // Removes only the listeners this screen owns, before the base tears down its part.
  if (_privacyText) _privacyText->LinkClicked.RemoveAllOf(this);
  UserInputSignScreen::OnDestroy();
}

void SignUpScreen::HandlePrivacyTextClicked(int linkIndex) {
  // An index above 1 opens nothing, so a further link in the text needs a branch of its own here.
  if (linkIndex == 0) OpenPrivacy();
  if (linkIndex == 1) OpenTermOfUse();
}

void SignUpScreen::OpenPrivacy() {
  OnConnectionAction(
      {this, [this] { Links::Open(VelmoCore::UI::WebPages::AddressOf(_privacyUrl)); }});
}

void SignUpScreen::OpenTermOfUse() {
  OnConnectionAction(
      {this, [this] { Links::Open(VelmoCore::UI::WebPages::AddressOf(_termsUrl)); }});
}

// Length is tested first, so a password that is both short and badly formed gets the short
// warning. It counts decoded characters rather than bytes. The pattern then wants one or more
// letters, digits or underscores: with a minimum of 6, "abc_12" passes, "abc-12" has the length
// but fails the pattern, and "ab-1" is reported as short.
bool SignUpScreen::IsValidPassword() {
  static const std::regex wordCharacters(R"(^\w+$)");
  std::string password = PasswordText();
  const LocalizedString* warning = nullptr;
  if (static_cast<float>(DecodeUtf8(password).size()) < _minPasswordLength) {
    warning = &_shortPassword;
  } else if (!std::regex_match(password, wordCharacters)) {
    warning = &_invalidPasswordWarning;
  }
  if (!warning) return true;
  SetIncorrectInput(warning->Translate(), {_password});
  return false;
}

void SignUpScreen::OnValidateSign() {
  // Run before consent is looked at, so that both problems can be marked in one attempt. A missing
  // toggle counts as no consent.
  bool passwordOk = IsValidPassword();
  bool consented = _privacyPolicyToggle && _privacyPolicyToggle->IsOn();
  _isWaitingForResponse = passwordOk && consented;
  if (!consented) {
    std::vector<Ref<BaseValidator>> marked{_privacyPolicyToggle};
    // `IsValidPassword` has already shown its own warning, and the consent warning now follows it.
    // The password field is listed again, ahead of the toggle, so that this last call names both.
    if (!passwordOk) marked.insert(marked.begin(), _password);
    return SetIncorrectInput(_privacyAcceptWarning.Translate(), marked);
  }
  if (!passwordOk) return;
  OnConnectionAction({this, [this] { Dispatcher()->SignUp(EmailText(), PasswordText()); }});
}

void SignUpScreen::HandleSignError(const PlayerRequestException&) {
  SetIncorrectInput(_duplicateEmailWarning.Translate(), {_email});
}

void SignUpScreen::OnSignSuccess() {
  MailSentScreen::Email = EmailText();
  Signals::Get<ShowScreenSignal>().Dispatch(_mailSentNotifyPopup.ID());
}

void RestorePasswordScreen::OnAwakened() {
  UserInputSignScreen::OnAwakened();
  // Kept before the first replacement, because `SetUserId` writes into this same text and the
  // placeholder is gone from it afterwards.
  if (_userId) _userIdFormat = _userId->GetText();
}

void RestorePasswordScreen::SetUserId() {
  if (!_userId) return;
  VezodOdod::Ravo::User::IUserData* users = Users();
  std::string text = _userIdFormat;
  // Only the first placeholder is replaced, and 3 is its length. With no user data "ID {0}"
  // becomes "ID 0"; a format without a placeholder is shown as it stands.
  if (size_t at = text.find("{0}"); at != text.npos) {
    text.replace(at, 3, std::to_string(users ? users->MainID() : 0));
  }
  _userId->SetText(text);
}

void RestorePasswordScreen::OnShow() {
  UserInputSignScreen::OnShow();
  SetUserId();
  // One text serves both as description and as warning. Each showing puts back the description and
  // its colour, undoing the colour that `SetIncorrectInput` set.
  if (_warningText) {
    _warningText->SetText(_descriptionTerm.Translate());
    _warningText->SetColor(_descriptionTextColor);
  }
}

void RestorePasswordScreen::OnValidateSign() {
  OnConnectionAction({this, [this] { Dispatcher()->Forget(); }});
}

void RestorePasswordScreen::HandleSignError(const PlayerRequestException&) {
  SetIncorrectInput(_emailNotExistTerm.Translate(), {_email});
}

void RestorePasswordScreen::SetIncorrectInput(const std::string& text,
                                              std::vector<Ref<BaseValidator>> validators) {
  UserInputSignScreen::SetIncorrectInput(text, std::move(validators));
  if (_warningText) _warningText->SetColor(_warningTextColor);
}

void RestorePasswordScreen::OnSignSuccess() {
  MailSentScreen::Email = EmailText();
  Signals::Get<ShowScreenSignal>().Dispatch(_mailSentScreen.ID());
}

void ConfirmDeleteAccountScreen::OnShow() {
  UserInputSignScreen::OnShow();
  // A request left unanswered when the screen was last open must not keep the reopened one
  // waiting.
  _isWaitingForResponse = false;
}

void ConfirmDeleteAccountScreen::OnFirstFrame() {
  if (!_emailInputChecker) _emailInputChecker = _email;
  if (_emailInputChecker && _emailInputChecker->InputField()) {
    // The text passed along is ignored, since `ValidateInput` reads the field itself.
    _emailInputChecker->InputField()->EditEnded.Add(
        this, [this](const std::string&) { ValidateInput(); });
  }
}

void ConfirmDeleteAccountScreen::Delete() {
  // Checked again at the press: the result from the last end of editing may be out of date, or
  // there may be none yet.
  ValidateInput();
  if (_inputValidated) return OnConnectionAction({this, &ConfirmDeleteAccountScreen::CallDelete});
  _isWaitingForResponse = false;
  SetIncorrectInput(_wrongAccountName.Translate(), {_email});
}

void ConfirmDeleteAccountScreen::CallDelete() {
  // Covers only what is thrown during the call itself. The error is logged, the waiting flag is
  // released and the screen closes.
  try {
    Dispatcher()->Delete();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    _isWaitingForResponse = false;
    Hide();
  }
}

void ConfirmDeleteAccountScreen::ValidateInput() {
  // The fallback is repeated here so that the check also works before `OnFirstFrame` has filled in
  // the field.
  Ref<InputFieldValidator> field = _emailInputChecker ? _emailInputChecker : _email;
  _inputValidated = true;
  // An earlier mark is taken off first, so a corrected address does not stay coloured as wrong.
  if (field) field->ResetColor();
  _inputValidated = field && field->InputField() && IsEmailValid(field->InputField()->GetText());
  if (_inputValidated) return;
  if (field) field->SetInvalidColor();
  if (_submitButton) _submitButton->SetInvalidColor();
}

bool ConfirmDeleteAccountScreen::IsEmailValid(const std::string& text) {
  std::optional<VezodOdod::Ravo::DataModel::VelmoAuthAccount> account = Identity();
  return UserAccountExtensions::IsValidEmail(text) && account &&
         ToLower(text) == ToLower(account->Email);
}

void ConfirmDeleteAccountScreen::OnSignSuccess() {
  Signals::Get<ShowScreenSignal>().Dispatch(_completeScreen.ID());
}

void LogoutScreen::SignOut() {
  VezodOdod::Ravo::User::IUserData* users = Users();
  // A second press while the first request is pending is ignored, as is one from a user who is not
  // signed in.
  if (!users || !users->IsSigned() || _isWaitingForResponse) return;
  _isWaitingForResponse = true;
  OnConnectionAction({this, [this] { Dispatcher()->Logout(); }});
}

void LogoutScreen::UserSignHandler(AccountUpdateType type, Failure) {
  // Any account update ends the wait, but only one of this screen's own type closes it.
  _isWaitingForResponse = false;
  if (type == _type) Signals::Get<HideActiveScreenSignal>().Dispatch();
}

void DeleteScreen::OnDeleteClicked() {
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  std::optional<VezodOdod::Ravo::DataModel::VelmoAuthAccount> account = Identity();
  // An account with this login is deleted at once, without typing its address, which
  // `ConfigureContent` does not show for it either. Others, and the case with no known identity or
  // no dispatcher, go to the confirmation screen.
  if (account && HasProvider(*account, Apple) && _signDispatcher) {
    return _signDispatcher->Delete();
  }
  Signals::Get<ShowScreenSignal>().Dispatch(_confirmDelete.ID());
}

void MailSentScreen::OnShow() {
  if (_text) {
    _text->SetText(Localization::Format(_emailTerm.term,
                                        {UserAccountExtensions::CutEmail(Email, _maxEmailLength)}));
  }
}

void MailSentNotifyPopup::OnAwakened() {
  if (_descriptionText) _description = _descriptionText->GetText();
}

void MailSentNotifyPopup::OnShow() {
  if (!_descriptionText) return;
  // The text as the scene or a change of language last gave it, {0} and all.
  if (_descriptionText->GetText().find("{0}") != std::string::npos) {
    _description = _descriptionText->GetText();
  }
  // Works on a copy so that the template survives. After one showing the label holds an address
  // and no placeholder, so the next showing fills the stored template with the newer address.
  std::string text = _description;
  if (size_t at = text.find("{0}"); at != text.npos) {
    text.replace(at, 3, UserAccountExtensions::CutEmail(MailSentScreen::Email, _maxEmailLength));
  }
  _descriptionText->SetText(text);
}

void ConfirmLinkSendPopup::OnShow() {
  std::optional<VezodOdod::Ravo::DataModel::VelmoAuthAccount> account = Identity();
  SetUserEmail(account ? account->Email : "");
}

void ConfirmLinkSendPopup::SetUserEmail(const std::string& email) {
  _parsedEmail = UserAccountExtensions::CutEmail(email, _maxEmailLength);
  if (_email) _email->SetText(Localization::Format(_emailDescription.term, {_parsedEmail}));
}

void ConfirmLinkSendPopup::OpenConfirmLink() {
  // Ignores further presses while the connection check or the request is under way; `OnHide`
  // clears the flag.
  if (_screenOpening) return;
  _screenOpening = true;
  VelmoCore::UtilsLocal::InternetConnection::InternetChecker::Instance()->CheckConnection(
      {this, [this](bool online) {
         if (!online) {
           Signals::Get<ShowScreenSignal>().Dispatch(_connectionAlertScreen.ID());
           // Released so that the parent can try again once back online.
           _screenOpening = false;
           return;
         }
         std::optional account = Identity();
         if (!_signDispatcher) return;
         // The request needs the full address, so it is read from the account and not from the
         // shortened `_parsedEmail`.
         _signDispatcher->UpdateEmail(account ? account->Email : "",
                                      {this, &ConfirmLinkSendPopup::OnEmailUpdate});
       }});
}

void ConfirmLinkSendPopup::OnEmailUpdate(bool) {
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  // This address is already shortened. Cutting it again to the same limit changes nothing: 19
  // characters and "..." make 22, which are cut back to the same 19 and "...".
  MailSentScreen::Email = _parsedEmail;
  Signals::Get<ShowScreenSignal>().Dispatch(_mailSentNotifyPopup.ID());
}

void AccountContent::OnEnable() {
  if (VezodOdod::Ravo::User::IUserData* users = Users()) {
    _subUser = users->Data().Changed.Add(this, [this] { ConfigureContent(); });
  }
  // The listener covers later changes; this call covers the state at the moment of enabling.
  ConfigureContent();
}

void AccountContent::OnDisable() {
  if (VezodOdod::Ravo::User::IUserData* users = Users()) users->Data().Changed.RemoveAllOf(this);
}

void AccountContent::ConfigureContent() {
  VezodOdod::Ravo::User::IUserData* users = Users();
  bool signed_ = users && users->IsSigned();
  if (_signedLayout) _signedLayout->SetActive(signed_);
  if (_anonymousLayout) _anonymousLayout->SetActive(!signed_);
  std::optional<VezodOdod::Ravo::DataModel::VelmoAuthAccount> account = Identity();
  // The address is shown only for a signed-in user with a known identity and no Apple login. The
  // text is still set while hidden, so a previous account's address does not linger in it.
  bool visible = signed_ && account && !HasProvider(*account, Apple);
  if (_email) {
    _email->Object().SetActive(visible);
    _email->SetText(account ? UserAccountExtensions::CutEmail(account->Email, _maxEmailLength)
                            : "");
  }
  if (_emailText) _emailText->SetActive(visible);
}

}  // namespace Fenra::Common::Screens::SettingsMenu
