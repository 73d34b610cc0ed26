/*
 * Asks the questions of the shelves and hands the answers to callbacks. The alerts go through
 * `Popup::Show` first and store their actions only when it accepts, since a refused call must not
 * touch a dialog that is already open. An answer takes its callback out of the field before
 * running it, so a second tap finds nothing left. The parent gates add random questions to the
 * same base, and the audio part follows the back stack's events.
 */
#include "shell/books/popups/GameWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/localization/Localization.h"

namespace Vezododod::ZoltGame::Legacy {

void WindowAlert::Show(const std::string& okText, const std::string& cancelText,
                       const std::string& titleText, const std::string& titleWindowText,
                       Callback<> actionOk, Callback<> actionCancel, Callback<bool> onComplete) {
  if (Open(okText, cancelText, titleText, std::move(actionOk), std::move(actionCancel),
           std::move(onComplete)) &&
      lblWindowTitle) {
    lblWindowTitle->SetText(titleWindowText);
  }
}

void WindowAlert::Show(Callback<> actionOk, Callback<> actionCancel, Callback<> onClose) {
  // A refusal answers at once, and must leave the dialog that is open as it is; `refused` is
  // written only then.
  bool refused = false;
  Popup::Show({this, [actionCancel, &refused](bool shown) {
                 if (shown) return;
                 refused = true;
                 actionCancel();
               }});
  if (refused) return;
  this->onClose = std::move(onClose);
  _actionOk = std::move(actionOk);
  _actionCancel = std::move(actionCancel);
}

void WindowAlert::Show(const std::string& okText, const std::string& cancelText,
                       const std::string& titleText, Callback<> actionOk, Callback<> actionCancel,
                       Callback<bool> onComplete) {
  Open(okText, cancelText, titleText, std::move(actionOk), std::move(actionCancel),
       std::move(onComplete));
}

bool WindowAlert::Open(const std::string& okText, const std::string& cancelText,
                       const std::string& titleText, Callback<> actionOk, Callback<> actionCancel,
                       Callback<bool> onComplete) {
  // On acceptance the callback may run after `Open` has returned, when `refused` no longer exists,
  // so only the refusal, which comes before `Popup::Show` returns, may write it.
  bool refused = false;
  Popup::Show({this, [actionCancel, onComplete, &refused](bool shown) {
                 if (!shown) {
                   refused = true;
                   actionCancel();
                 }
                 onComplete(shown);
               }});
  if (refused) return false;
  for (auto [label, text] :
       {std::pair{lblOk, okText}, {lblCancel, cancelText}, {lblTitle, titleText}}) {
    if (label) label->SetText(text);
  }
  _actionOk = std::move(actionOk);
  _actionCancel = std::move(actionCancel);
  return true;
}

void WindowAlert::BtnOkClick() {
  Callback<> ok = std::exchange(_actionOk, {});
  _actionCancel = {};
  // The action runs while the alert still counts as shown: one that shows this same alert again is
  // refused, so it must wait until `IsShown` turns false.
  ok();
  Hide();
}

void WindowAlert::BtnCancelClick() {
  Callback<> cancel = std::exchange(_actionCancel, {});
  _actionOk = {};
  cancel();
  Hide();
}

void WindowAlert::OnDisable() {
  _actionOk = _actionCancel = {};
  Popup::OnDisable();
}

void ParentGateNumbers::Show(Callback<> onSuccess, Callback<> onFail) {
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  Popup::Show();
  NewQuestion();
}

void ParentGateNumbers::Ask() {
  Show({this, [this] { Passed(); }}, {this, [this] { Failed(); }});
}

void ParentGateNumbers::NewQuestion() {
  // The upper bound is exclusive: with 10 and 19 the second number is 1 to 9 and the sum 11 to 19.
  _number2 = Random::Range(1, _maxValue - _number1 + 1);
  int sum = Sum();
  for (int slot = 0; slot < 3; ++slot) {
    int value;
    do {
      value = Random::Range(_number1, _maxAnswerValue + 1);
    } while (std::ranges::count(_answers, value) > 0 || value == sum);
    _answers[slot] = value;
  }
  // Slot 0 is always the right answer, and `CheckAnswer` goes by slot; only the buttons' places
  // are mixed.
  _answers[0] = sum;
  if (_questionText) _questionText->SetText(fmt::format("{} + {} =", _number1, _number2));
  std::array<int, 3> places = {0, 1, 2};
  for (int i = 2; i > 0; --i) std::swap(places[i], places[Random::Range(0, i + 1)]);
  for (int i = 0; i < std::min<int>(3, _answerTexts.size()); ++i) {
    if (!_answerTexts[i] || _xPosition.size() < 3) continue;
    _answerTexts[i]->SetText(std::to_string(_answers[i]));
    // Places {2, 0, 1} put the sum at -450, the second answer at 450 and the third at 0.
    SceneObject& button = *_answerTexts[i]->Object().Parent();
    Vec3 at = button.LocalPosition();
    button.SetLocalPosition({_xPosition[places[i]], at.y, at.z});
  }
}

void ParentGateNumbers::CheckAnswer(int index) {
  if (index < 0 || index >= 3) return;
  _answers[index] == Sum() ? CompleteQuiz() : FailQuiz();
}

void ParentGateNumbers::CompleteQuiz() {
  Hide();
  std::exchange(_onSuccess, {})();
  _onFail = {};
}

void ParentGateNumbers::FailQuiz() {
  std::exchange(_onFail, {})();
  _onSuccess = {};
  Hide();
}

void ParentGate::Refresh() {
  for (int& digit : _rnd) digit = Random::Range(0, 10);
  _curentNumber = -1;
  ShowLabels();
}

void ParentGate::Show(Callback<bool> result) {
  Refresh();
  _actionResult = std::move(result);
  Popup::Show();
}

void ParentGate::Hide(Callback<> onComplete) {
  Popup::Hide(onComplete);
  if (lblQuestion) lblQuestion->SetText("");
  if (lblAnswer) lblAnswer->SetText("");
  std::exchange(_actionResult, {})(false);
}

void ParentGate::BtnDigitClick(int val) {
  // With digits 4, 7, 1, the taps 4, 7, 2 bring the index to 2, and the mismatch draws new digits.
  // After a pass the index stays at 2, so further taps are ignored until the next refresh.
  if (_curentNumber + 1 >= DIGIT_COUNT) return;
  _res[++_curentNumber] = val;
  ShowLabels();
  if (_curentNumber + 1 < DIGIT_COUNT) return;
  if (_res == _rnd) {
    // The base `Hide` skips the override above, which answers false, and the callback is already
    // taken out, so a pass is reported once and as true.
    Callback<bool> result = std::exchange(_actionResult, {});
    Popup::Hide();
    result(true);
  } else {
    Refresh();
  }
}

void ParentGate::ShowLabels() {
  std::string question, answer;
  for (int i = 0; i < DIGIT_COUNT; ++i) {
    std::string word =
        Localization::Translate(std::to_string(_rnd[i])) + (i + 1 < DIGIT_COUNT ? ", " : "");
    question += i <= _curentNumber && _res[i] == _rnd[i]
                    ? fmt::format("<color=#129700>{}</color>", word)
                    : word;
    if (i <= _curentNumber) answer += (answer.empty() ? "" : " ") + std::to_string(_res[i]);
  }
  if (lblQuestion) lblQuestion->SetText(question);
  if (lblAnswer) lblAnswer->SetText(answer);
}

void AudioController::OnEnable() {
  PopupManager::OnAddToBackStack.Add(this, [this] { Mute(true); });
  // The empty event comes once the last popup has left, so closing one of two keeps the sound
  // muted.
  PopupManager::OnBackStackIsEmpty.Add(this, [this] { Mute(false); });
}

void AudioController::OnDisable() {
  PopupManager::OnAddToBackStack.RemoveAllOf(this);
  PopupManager::OnBackStackIsEmpty.RemoveAllOf(this);
}

void AudioController::OnFirstFrame() {
  // A popup that opened before this subscribed sent its event unheard, so the stack is asked once.
  if (PopupManager::GetBakStackSize() > 0) Mute(true);
}

void AudioController::Mute(bool mute) {
  if (auto source = Object().GetComponent<AudioSource>()) source->SetMuted(mute);
}

void GameWindow::ShowQuit() {
  if (!quiteQuestion) return;
  quiteQuestion->Show(Localization::Translate("alert_btn_yes"),
                      Localization::Translate("alert_btn_cancel"),
                      Localization::Translate("are_you_sure_to_exit"),
                      {this, [] { Application::Quit(); }}, {this, [] {}});
}

}  // namespace Vezododod::ZoltGame::Legacy
