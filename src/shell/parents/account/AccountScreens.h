// The parents' account screens: sign in, sign up, a new password, sign out and deletion, the
// screens that tell of a sent mail, and the account tab's own panel.
#pragma once

#include "shell/parents/account/AccountForms.h"

namespace Fenra::Common::Screens::SettingsMenu {

inline constexpr int MaxEmailLength = 19;

// A parent has signed in, or signed up, from the settings.
struct LogInFromMenuSignal : ASignal<> {};
struct SignUpFromMenuSignal : ASignal<> {};

using VezodOdod::Brio::UserInput::Focus::FocusInputView;

class SignInScreen : public UserInputSignScreen {
 public:
  void RestorePassword();

 protected:
  void OnValidateSign() override;
  void HandleSignError(const PlayerRequestException& failure) override;
  void OnSignSuccess() override;
  std::vector<Ref<FocusInputView>> FocusViews() const override { return _focusViews; }

 private:
  LocalizedString _invalidInputWarning, _emailNotExist;
  ScreenInternalID _restorePasswordScreen;
  std::vector<Ref<FocusInputView>> _focusViews;

  ENGINE_COMPONENT(SignInScreen, UserInputSignScreen,
                   Fields(_invalidInputWarning, _emailNotExist, _restorePasswordScreen,
                          _focusViews),
                   Operations(RestorePassword));
};

class SignUpScreen : public UserInputSignScreen {
 public:
  void OpenPrivacy();
  void OpenTermOfUse();
  // Of the links in the privacy text: 0 the privacy policy, 1 the terms of use.
  void HandlePrivacyTextClicked(int linkIndex);

 protected:
  void OnAwakened() override;
  void OnDestroy() override;
  bool IsValidPassword() override;
  void OnValidateSign() override;
  void HandleSignError(const PlayerRequestException& failure) override;
  void OnSignSuccess() override;

 private:
  ScreenInternalID _mailSentNotifyPopup;
  LocalizedString _duplicateEmailWarning, _invalidPasswordWarning, _privacyAcceptWarning;
  Ref<ToggleValidator> _privacyPolicyToggle;
  Ref<VezodOdod::Kavi::Hestal::OnBoarding::Common::ClickableTextView> _privacyText;
  std::string _privacyUrl = "/privacy.html", _termsUrl = "/terms.html";

  ENGINE_COMPONENT(SignUpScreen, UserInputSignScreen,
                   Fields(_mailSentNotifyPopup, _duplicateEmailWarning, _invalidPasswordWarning,
                          _privacyAcceptWarning, _privacyPolicyToggle, _privacyText, _privacyUrl,
                          _termsUrl),
                   Operations(OpenPrivacy, OpenTermOfUse, HandlePrivacyTextClicked));
};

class RestorePasswordScreen : public UserInputSignScreen {
 protected:
  void OnShow() override;
  void OnValidateSign() override;
  void HandleSignError(const PlayerRequestException& failure) override;
  void SetIncorrectInput(const std::string& text,
                         std::vector<Ref<BaseValidator>> validators) override;
  void OnSignSuccess() override;
  std::vector<Ref<FocusInputView>> FocusViews() const override { return {_focusInputView}; }

 private:
  void OnAwakened() override;
  // Puts the player's id in place of {0} in `_userId`, if the screen has one.
  void SetUserId();

  ScreenInternalID _mailSentScreen;
  LocalizedString _emailNotExistTerm, _descriptionTerm;
  Ref<Text> _userId;
  std::string _userIdFormat;
  Color _warningTextColor{0.79f, 0.04f, 0.29f, 1}, _descriptionTextColor{0.26f, 0.23f, 0.42f, 1};
  Ref<FocusInputView> _focusInputView;

  ENGINE_COMPONENT(RestorePasswordScreen, UserInputSignScreen,
                   Fields(_mailSentScreen, _emailNotExistTerm, _descriptionTerm, _userId,
                          _focusInputView, _warningTextColor, _descriptionTextColor));
};

// Deletes the account once the parent has typed its address.
class ConfirmDeleteAccountScreen : public UserInputSignScreen {
 public:
  void Delete();

 protected:
  void OnShow() override;
  void OnValidateSign() override { Delete(); }
  void HandleSignError(const PlayerRequestException& failure) override {}
  void OnSignSuccess() override;
  std::vector<Ref<FocusInputView>> FocusViews() const override { return {_focusInputView}; }

 private:
  void OnFirstFrame() override;
  void ValidateInput();
  void CallDelete();
  static bool IsEmailValid(const std::string& text);

  // The address field, checked also as soon as the parent leaves it; the form's own by default.
  Ref<InputFieldValidator> _emailInputChecker;
  ScreenInternalID _completeScreen;
  LocalizedString _wrongAccountName;
  Ref<FocusInputView> _focusInputView;
  bool _inputValidated = false;

  ENGINE_COMPONENT(ConfirmDeleteAccountScreen, UserInputSignScreen,
                   Fields(_emailInputChecker, _completeScreen, _wrongAccountName, _focusInputView),
                   Operations(Delete));
};

class LogoutScreen : public UserSignScreen {
 public:
  void SignOut();

 protected:
  void UserSignHandler(AccountUpdateType type, Failure failure) override;

 private:
  ENGINE_COMPONENT(LogoutScreen, UserSignScreen, Operations(SignOut));
};

class DeleteScreen : public BaseScreen {
 public:
  void OnDeleteClicked();

 private:
  ScreenInternalID _confirmDelete;
  Ref<VelmoCore::Server::VelmoSignDispatcher> _signDispatcher;

  ENGINE_COMPONENT(DeleteScreen, BaseScreen, Fields(_confirmDelete, _signDispatcher),
                   Operations(OnDeleteClicked));
};

// Tells where a mail has gone.
class MailSentScreen : public BaseScreen {
 public:
  // The address a mail was last sent to.
  static inline std::string Email;

 private:
  void OnShow() override;

  int _maxEmailLength = MaxEmailLength;
  LocalizedString _emailTerm;
  Ref<Text> _text;

  ENGINE_COMPONENT(MailSentScreen, BaseScreen, Fields(_maxEmailLength, _emailTerm, _text));
};

// Tells, in its own text's words, where the mail of a sign-up went.
class MailSentNotifyPopup : public BaseScreen {
 private:
  void OnAwakened() override;
  void OnShow() override;

  int _maxEmailLength = MaxEmailLength;
  // Holds {0} for the address.
  Ref<Text> _descriptionText;
  std::string _description;

  ENGINE_COMPONENT(MailSentNotifyPopup, BaseScreen, Fields(_maxEmailLength, _descriptionText));
};

// Offers to send the account's address a link that confirms it.
class ConfirmLinkSendPopup : public BaseScreen {
 public:
  void OpenConfirmLink();
  void OnEmailUpdate(bool isSend);

 private:
  void OnShow() override;
  void OnHide() override { _screenOpening = false; }
  void SetUserEmail(const std::string& email);

  int _maxEmailLength = MaxEmailLength;
  Ref<Text> _email;
  LocalizedString _emailDescription;
  ScreenInternalID _connectionAlertScreen, _mailSentNotifyPopup;
  Ref<VelmoCore::Server::VelmoSignDispatcher> _signDispatcher;
  std::string _parsedEmail;
  bool _screenOpening = false;

  ENGINE_COMPONENT(ConfirmLinkSendPopup, BaseScreen,
                   Fields(_maxEmailLength, _email, _emailDescription, _connectionAlertScreen,
                          _mailSentNotifyPopup, _signDispatcher),
                   Operations(OpenConfirmLink));
};

// Shows one layout to a signed-in user and another to an anonymous one, and the account's address:
// the account tab's panel, and whatever else is offered only to one of the two.
class AccountContent : public Component {
 public:
  void ConfigureContent();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> _signedLayout, _anonymousLayout;
  Ref<Text> _email;
  Ref<SceneObject> _emailText;
  int _maxEmailLength = MaxEmailLength;
  ListenerId _subUser;

  ENGINE_COMPONENT(AccountContent, Component,
                   Fields(_signedLayout, _anonymousLayout, _email, _emailText, _maxEmailLength));
};

}  // namespace Fenra::Common::Screens::SettingsMenu
