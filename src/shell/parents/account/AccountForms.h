// What the account screens share: fields that turn red and back, a submit button that shakes, and
// screens that check a form, start a flow, and wait for its outcome.
#pragma once

#include "backend/account/flows/ServerAuthorization.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/localization/LocalizedString.h"
#include "shell/parents/account/KeyboardFocus.h"
#include "ui/screens/BaseScreen.h"

namespace Fenra::Common::Screens::SettingsMenu {

using VelmoCore::Server::AccountUpdateType;
using VelmoCore::Server::PlayerRequestException;
using Failure = std::shared_ptr<const PlayerRequestException>;

class BaseValidator : public Component {
 public:
  virtual void SetInvalidColor();
  virtual void ResetColor();

 protected:
  void OnCreate() override;
  void OnEnable() override { ResetColor(); }
  virtual void OnAwakened() {}

  Ref<UiImage> _outline;
  Color _invalidOutlineColor{1, 0, 0, 1};
  Color _initOutlineColor;

  ENGINE_COMPONENT(BaseValidator, Component, Fields(_outline, _invalidOutlineColor),
                   Operations(SetInvalidColor, ResetColor));
};

// Shakes sideways, stays red a moment, then fades back.
class ButtonValidator : public BaseValidator {
 public:
  void SetInvalidColor() override;
  void ResetColor() override;

 private:
  static constexpr int ShakeVibrations = 10;
  static constexpr float ShakeElasticity = 1;

  float _fadeOutDuration = 2, _shakeDuration = 1.5f, _delay = 0.5f;
  int _shakePower = 10;
  Tween _animationSequence;

  ENGINE_COMPONENT(ButtonValidator, BaseValidator,
                   Fields((_fadeOutDuration, AtLeast(0)), (_shakeDuration, AtLeast(0)),
                          (_delay, AtLeast(0)), _shakePower));
};

class InputFieldValidator : public BaseValidator {
 public:
  void SetInvalidColor() override;
  void ResetColor() override;
  Ref<TextField> InputField() const { return _inputField; }

 private:
  void OnAwakened() override;

  Ref<TextField> _inputField;
  Color _invalidTextColor{1, 0, 0, 1};
  Color _initTextColor;

  ENGINE_COMPONENT(InputFieldValidator, BaseValidator, Fields(_inputField, _invalidTextColor));
};

// Starts off whenever it is shown, so that consent is always given anew.
class ToggleValidator : public BaseValidator {
 public:
  bool IsOn() const { return _toggle && _toggle->IsOn(); }
  void AddListener(Callback<> action);

 private:
  void OnAwakened() override;
  void OnEnable() override;

  Ref<Toggle> _toggle;

  ENGINE_COMPONENT(ToggleValidator, BaseValidator, Fields(_toggle));
};

// A screen that waits for the outcome of one kind of account flow.
class UserSignScreen : public BaseScreen {
 protected:
  void OnShow() override;
  void OnHide() override;
  // Runs `action` when the service can be reached; else shows the connection screen. A form
  // hidden before the answer comes, which has emptied its fields, runs nothing and waits no more;
  // a screen without fields, as the sign-out, still runs what was asked.
  void OnConnectionAction(Callback<> action);
  virtual void UserSignHandler(AccountUpdateType type, Failure failure) = 0;
  Ref<VelmoCore::Server::VelmoSignDispatcher> Dispatcher();

  AccountUpdateType _type = AccountUpdateType::None;
  Ref<VelmoCore::Server::VelmoSignDispatcher> _signDispatcher;
  ScreenInternalID _connectionError;
  bool _isWaitingForResponse = false;
  // How often a form has been hidden and emptied; screens without fields keep it at 0.
  int _hides = 0;

  ENGINE_COMPONENT(UserSignScreen, BaseScreen, Fields(_type, _signDispatcher, _connectionError));
};

// A form with an address, usually a password, a submit button and one warning line.
class UserInputSignScreen : public UserSignScreen {
 public:
  void ValidateSign();
  bool IsWaitingForResponse() const { return _isWaitingForResponse; }

 protected:
  void OnAwakened() override;
  void OnShow() override;
  void OnHide() override;
  // Also a flow that fails without a word from the service must not leave the form waiting.
  void OnFlowFinished(AccountUpdateType type) { _isWaitingForResponse = false; }
  void UserSignHandler(AccountUpdateType type, Failure failure) override;
  virtual void HandleSignError(const PlayerRequestException& failure) = 0;
  virtual void OnValidateSign() = 0;
  virtual void OnSignSuccess() {}
  virtual void ClearInput();
  virtual void SetIncorrectInput(const std::string& text,
                                 std::vector<Ref<BaseValidator>> validators);
  virtual bool IsValidPassword();
  void ClearWarningText();
  bool IsWhiteSpace(const std::vector<Ref<InputFieldValidator>>& validators);
  bool IsValidEmail() const;
  std::string EmailText() const;
  std::string PasswordText() const;
  // The filter of the address field: refuses what cannot be part of one.
  void ValidateEmailInput(TextField::Entry& entry);
  // The fields whose keyboard moves the screen; none unless a screen names them.
  virtual std::vector<Ref<VezodOdod::Brio::UserInput::Focus::FocusInputView>> FocusViews() const {
    return {};
  }

  Ref<InputFieldValidator> _email, _password;
  Ref<BaseValidator> _submitButton;
  Ref<Text> _warningText;
  LocalizedString _shortPassword, _emptyFieldWarning, _invalidEmailWarning, _incorrectEmailWarning;
  float _minPasswordLength = 6;
  bool _validateEmailOnly = false;

  void OnDestroy() override { _destroyed.Cancel(); }

  std::unique_ptr<VezodOdod::Brio::UserInput::Focus::InputFocusService> _inputFocusService;
  // Cancelled when the screen goes, and with it the keyboard's animations.
  CancellationSource _destroyed;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(UserInputSignScreen, UserSignScreen,
                   Fields(_email, _password, _submitButton, _warningText, _shortPassword,
                          _emptyFieldWarning, _invalidEmailWarning, _incorrectEmailWarning,
                          _minPasswordLength, _validateEmailOnly),
                   Operations(ValidateSign));
};

// The eye beside a password field: shows the password in clear, or masks it again. It shows only
// while there is a password.
class PasswordDisplayToggle : public Component {
 public:
  void OnClick();
  void ResetPassword();
  // The term to show next, and whether the field is to be masked.
  std::pair<std::string, bool> GetData() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { ResetPassword(); }
  void OnDisable() override { ResetPassword(); }
  void SetPasswordContentType(bool masked);
  void SetDisplayedVisual(const std::string& text);
  void OnPasswordValueChanged();

  Ref<TextField> _password;
  Ref<SceneObject> _displayPasswordObject, _displayPasswordObjectOpenState,
      _displayPasswordObjectCloseState;
  LocalizedString _showTerm, _hideTerm;
  bool _isHide = false;

  ENGINE_COMPONENT(PasswordDisplayToggle, Component,
                   Fields(_password, _displayPasswordObject, _displayPasswordObjectOpenState,
                          _displayPasswordObjectCloseState, _showTerm, _hideTerm),
                   Operations(OnClick));
};

}  // namespace Fenra::Common::Screens::SettingsMenu
