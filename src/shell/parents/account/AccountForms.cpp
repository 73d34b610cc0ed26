/*
 * Checks account forms, shows what is wrong in colour and words, and waits for the outcome of a
 * flow. ValidateSign tests the fields, sets _isWaitingForResponse and hands over to
 * OnValidateSign; the answer comes back by signal to UserSignHandler. OnConnectionAction tests the
 * connection before an action runs, and uses _hides to drop answers meant for a closed form. The
 * password toggle works apart from this, on its own field.
 */
#include "shell/parents/account/AccountForms.h"

#include "core/connectivity/InternetChecker.h"
#include "shell/parents/account/UserAccountExtensions.h"
#include "ui/screens/ScreenSignals.h"

namespace Fenra::Common::Screens::SettingsMenu {

using VelmoCore::Server::AccountDataUpdatedSignal;
using VelmoCore::Server::AccountFlowFinishedSignal;

void BaseValidator::OnCreate() {
  // Taken before anything here can turn the outline red, as ResetColor goes back to this colour.
  if (_outline) _initOutlineColor = _outline->GetColor();
  OnAwakened();
}

void BaseValidator::SetInvalidColor() {
  if (_outline) _outline->SetColor(_invalidOutlineColor);
}

void BaseValidator::ResetColor() {
  if (_outline) _outline->SetColor(_initOutlineColor);
}

// A shake that is cut short still ends where it began.
void ButtonValidator::SetInvalidColor() {
  _animationSequence.Kill(true);
  // Comes after the kill: completing an earlier sequence also ends its fade, which would wipe out
  // the new red.
  BaseValidator::SetInvalidColor();
  // With the default durations the outline is red for 2 seconds, 1.5 of shaking and 0.5 of delay,
  // then fades for 2 more.
  Sequence shake =
      Tweens::Sequence()
          .Append(Tweens::Punch(Ref(&Object()), {static_cast<float>(_shakePower), 0, 0},
                                _shakeDuration, ShakeVibrations, ShakeElasticity))
          .AppendInterval(_delay);
  if (_outline) shake = shake.Append(Tweens::Tint(_outline, _initOutlineColor, _fadeOutDuration));
  _animationSequence = shake;
}

void ButtonValidator::ResetColor() {
  _animationSequence.Kill(true);
  BaseValidator::ResetColor();
}

void InputFieldValidator::OnAwakened() {
  if (!_inputField) return;
  if (Ref<Text> label = _inputField->Label()) _initTextColor = label->GetColor();
  _inputField->ValueChanged.Add(this, [this] { ResetColor(); });
}

void InputFieldValidator::SetInvalidColor() {
  BaseValidator::SetInvalidColor();
  if (Ref<Text> label = _inputField ? _inputField->Label() : nullptr) {
    label->SetColor(_invalidTextColor);
  }
}

void InputFieldValidator::ResetColor() {
  BaseValidator::ResetColor();
  if (Ref<Text> label = _inputField ? _inputField->Label() : nullptr) {
    label->SetColor(_initTextColor);
  }
}

void ToggleValidator::OnAwakened() {
  if (_toggle) _toggle->ValueChanged.Add(this, [this] { ResetColor(); });
}

void ToggleValidator::OnEnable() {
  // This override replaces the base's OnEnable, so it has to reset the colour itself.
  ResetColor();
  // Silently, so listeners from AddListener do not take it for a choice.
  if (_toggle) _toggle->SetOnSilently(false);
}

void ToggleValidator::AddListener(Callback<> action) {
  if (_toggle) _toggle->ValueChanged.Add(action.GetOwner(), [action] { action(); });
}

void UserSignScreen::OnShow() {
  Signals::Get<AccountDataUpdatedSignal>().AddListener(this, &UserSignScreen::UserSignHandler);
  _isWaitingForResponse = false;
}

void UserSignScreen::OnHide() { Signals::Get<AccountDataUpdatedSignal>().RemoveListenersOf(this); }

Ref<VelmoCore::Server::VelmoSignDispatcher> UserSignScreen::Dispatcher() {
  if (!_signDispatcher) _signDispatcher = FindComponent<VelmoCore::Server::VelmoSignDispatcher>();
  return _signDispatcher;
}

void UserSignScreen::OnConnectionAction(Callback<> action) {
  // The count of hides is copied when the check starts: copied as 2 and found as 3, the form was
  // closed in between and the action is dropped.
  VelmoCore::UtilsLocal::InternetConnection::InternetChecker::Instance()->CheckConnection(
      {this, [this, action, hides = _hides](bool online) {
         // A form closed meanwhile has been emptied, and it is no longer waited on.
         if (hides != _hides) {
           _isWaitingForResponse = false;
           return;
         }
         if (online) return action();
         Signals::Get<ShowScreenSignal>().Dispatch(_connectionError.ID());
         // No flow has started, so no signal would end the wait.
         _isWaitingForResponse = false;
       }});
}

void UserInputSignScreen::OnAwakened() {
  if (_email && _email->InputField()) {
    _email->InputField()->SetFilter({this, &UserInputSignScreen::ValidateEmailInput});
  }
}

void UserInputSignScreen::OnShow() {
  Signals::Get<AccountDataUpdatedSignal>().AddListener(this, &UserInputSignScreen::UserSignHandler);
  Signals::Get<AccountFlowFinishedSignal>().AddListener(this, &UserInputSignScreen::OnFlowFinished);
}

void UserInputSignScreen::OnHide() {
  Signals::Get<AccountDataUpdatedSignal>().RemoveListenersOf(this);
  Signals::Get<AccountFlowFinishedSignal>().RemoveListenersOf(this);
  ++_hides;
  ClearInput();
}

void UserInputSignScreen::UserSignHandler(AccountUpdateType type, Failure failure) {
  _isWaitingForResponse = false;
  if (type != _type) return;
  if (failure) return HandleSignError(*failure);
  // Hiding empties the fields, so OnSignSuccess must not rely on them.
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  OnSignSuccess();
}

// Stops at the first failed test, so one warning shows at a time. Password length is not tested
// here; that is left to an OnValidateSign that calls IsValidPassword.
void UserInputSignScreen::ValidateSign() {
  if (_isWaitingForResponse) return;
  ClearWarningText();
  std::vector<Ref<InputFieldValidator>> fields{_email};
  if (!_validateEmailOnly) fields.push_back(_password);
  if (IsWhiteSpace(fields)) return;
  if (IsValidEmail()) {
    // Set before the hand-over so that a second press does nothing. An OnValidateSign that starts
    // no flow has to clear it, or later presses are ignored.
    _isWaitingForResponse = true;
    return OnValidateSign();
  }
  SetIncorrectInput(_invalidEmailWarning.Translate(), {_email});
}

void UserInputSignScreen::ClearInput() {
  // Silently, so ValueChanged listeners do not run; the password toggle, which is one, resets
  // itself when disabled.
  if (_email && _email->InputField()) _email->InputField()->SetTextSilently("");
  if (!_validateEmailOnly && _password && _password->InputField()) {
    _password->InputField()->SetTextSilently("");
  }
  ClearWarningText();
}

void UserInputSignScreen::SetIncorrectInput(const std::string& text,
                                            std::vector<Ref<BaseValidator>> validators) {
  for (const Ref<BaseValidator>& validator : validators) {
    if (validator) validator->SetInvalidColor();
  }
  if (_submitButton) _submitButton->SetInvalidColor();
  if (_warningText) _warningText->SetText(text);
}

void UserInputSignScreen::ClearWarningText() {
  if (_warningText) _warningText->SetText("");
}

bool UserInputSignScreen::IsWhiteSpace(const std::vector<Ref<InputFieldValidator>>& validators) {
  for (const Ref<InputFieldValidator>& validator : validators) {
    // A missing field reads as blank and stops the form, as does one with just spaces. Trimming
    // serves the test alone; the field keeps its text.
    std::string text =
        validator && validator->InputField() ? validator->InputField()->GetText() : "";
    if (Trim(text).empty()) {
      SetIncorrectInput(_emptyFieldWarning.Translate(), {validator});
      return true;
    }
  }
  return false;
}

bool UserInputSignScreen::IsValidEmail() const {
  return UserAccountExtensions::IsValidEmail(EmailText());
}

std::string UserInputSignScreen::EmailText() const {
  return _email && _email->InputField() ? _email->InputField()->GetText() : "";
}

std::string UserInputSignScreen::PasswordText() const {
  return _password && _password->InputField() ? _password->InputField()->GetText() : "";
}

bool UserInputSignScreen::IsValidPassword() {
  // Counts characters, not bytes: "ééé" takes 6 bytes in UTF-8 but counts as 3, too few for the
  // default of 6.
  if (static_cast<float>(DecodeUtf8(PasswordText()).size()) >= _minPasswordLength) return true;
  SetIncorrectInput(_shortPassword.Translate(), {_password});
  return false;
}

// Sees one character before it goes in, with entry.text still the text without it. Letters and
// digits mean ASCII here, and a second @ is refused.
void UserInputSignScreen::ValidateEmailInput(TextField::Entry& entry) {
  static constexpr std::u32string_view Specials = U"!#$%&'*+-/=?^_`{|}~";
  ClearWarningText();
  char32_t c = entry.character;
  const std::u32string& text = entry.text;
  bool accepted = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  (c == '@' && text.find(U'@') == std::u32string::npos) ||
                  Specials.find(c) != std::u32string_view::npos;
  if (c == '.') {
    // Neither beside another dot, before the caret or after it.
    int size = static_cast<int>(text.size()), at = entry.position;
    // In "a.b" a dot at position 1 is refused, as text[1] is a dot; at 3 it is accepted, as
    // text[2] is b and nothing follows.
    accepted = (at == 0 || text[std::min(at, size) - 1] != '.') && (at >= size || text[at] != '.');
  }
  if (accepted) return;
  SetIncorrectInput(_incorrectEmailWarning.Translate(), {_email});
  // A zero character drops the keystroke.
  entry.character = 0;
}

void UserInputSignScreen::OnEnable() {
  // Built at the first enabling and kept: OnDisable disposes of it, and InitializeService starts
  // the same one again.
  if (!_inputFocusService) {
    _inputFocusService = std::make_unique<VezodOdod::Brio::UserInput::Focus::InputFocusService>(
        _destroyed.Token(), FocusViews());
  }
  _inputFocusService->InitializeService();
}

void UserInputSignScreen::OnDisable() {
  if (_inputFocusService) _inputFocusService->Dispose();
}

void PasswordDisplayToggle::OnCreate() {
  if (_password) _password->ValueChanged.Add(this, &PasswordDisplayToggle::OnPasswordValueChanged);
}

std::pair<std::string, bool> PasswordDisplayToggle::GetData() const {
  // _isHide tells what the next click does, not what is shown: true masks the field and offers the
  // show term.
  return _isHide ? std::pair{_showTerm.Translate(), true} : std::pair{_hideTerm.Translate(), false};
}

void PasswordDisplayToggle::SetPasswordContentType(bool masked) {
  if (_password) _password->SetMasked(masked);
}

void PasswordDisplayToggle::SetDisplayedVisual(const std::string& text) {
  if (_displayPasswordObjectOpenState) _displayPasswordObjectOpenState->SetActive(false);
  if (_displayPasswordObjectCloseState) _displayPasswordObjectCloseState->SetActive(false);
  // The state is told from the translated text, so the two terms must have different translations.
  const Ref<SceneObject>& shown = text == _showTerm.Translate() ? _displayPasswordObjectCloseState
                                                                : _displayPasswordObjectOpenState;
  if (shown) shown->SetActive(true);
}

void PasswordDisplayToggle::ResetPassword() {
  // Borrows the masked branch of GetData, then leaves _isHide false, so that the first click
  // reveals the password and the second masks it.
  _isHide = true;
  auto [text, masked] = GetData();
  SetPasswordContentType(masked);
  SetDisplayedVisual(text);
  if (_displayPasswordObject) _displayPasswordObject->SetActive(false);
  _isHide = false;
}

void PasswordDisplayToggle::OnClick() {
  auto [text, masked] = GetData();
  SetPasswordContentType(masked);
  SetDisplayedVisual(text);
  _isHide = !_isHide;
}

void PasswordDisplayToggle::OnPasswordValueChanged() {
  bool any = _password && !_password->GetText().empty();
  if (_displayPasswordObject && _displayPasswordObject->IsActiveSelf() != any) {
    _displayPasswordObject->SetActive(any);
  }
}

}  // namespace Fenra::Common::Screens::SettingsMenu
