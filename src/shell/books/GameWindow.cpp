/*
 * Runs an alert with two buttons, a sum that has to be solved, and the question before quitting.
 * Each window keeps the caller's callbacks from `Show` until a button is pressed, then empties
 * them so that one choice is acted on once. Opening, fading and closing are left to `Popup`.
 */
#include "shell/books/GameWindow.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/localization/Localization.h"

namespace Vezododod::ZoltGame::Legacy {

void WindowAlert::Show(const std::string& okText, const std::string& cancelText,
                       const std::string& titleText, Callback<> actionOk, Callback<> actionCancel,
                       Callback<bool> onComplete) {
  // A refused show counts as a cancel. `Popup::Show` reports a refusal before it returns, so these
  // callbacks go in first.
  Popup::Show({this, [actionCancel, onComplete](bool shown) {
                 if (!shown) actionCancel();
                 onComplete(shown);
               }});
  // `Popup::Show` sets this flag before it returns. If it is unset, the show was refused and the
  // cancel action has already been called.
  if (!windowIsActive) return;
  for (auto [label, text] :
       {std::pair{lblOk, okText}, {lblCancel, cancelText}, {lblTitle, titleText}}) {
    if (label) label->SetText(text);
  }
  _actionOk = std::move(actionOk);
  _actionCancel = std::move(actionCancel);
}

void WindowAlert::BtnOkClick() {
  // Both actions are emptied before the call, so another click during the fade-out finds nothing
  // to run.
  Callback<> ok = std::exchange(_actionOk, {});
  _actionCancel = {};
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

void ParentGateNumbers::NewQuestion() {
  // The upper bound is exclusive. With `_maxValue` 10 and `_number1` 3 this draws 1 to 7, so the
  // sum is at most 10.
  _number2 = Random::Range(1, _maxValue - _number1 + 1);
  int sum = Sum();
  for (int slot = 0; slot < 3; ++slot) {
    int value;
    do {
      // Up to four values are barred: the sum and the three in `_answers`, some left from the last
      // question. The range must hold at least five numbers, or this loop may not end.
      value = Random::Range(_number1, _maxAnswerValue + 1);
    } while (std::ranges::count(_answers, value) > 0 || value == sum);
    _answers[slot] = value;
  }
  // The right answer is in slot 0 every time; only the places on the screen are shuffled.
  _answers[0] = sum;
  if (_questionText) _questionText->SetText(fmt::format("{} + {} =", _number1, _number2));
  std::array<int, 3> places = {0, 1, 2};
  for (int i = 2; i > 0; --i) std::swap(places[i], places[Random::Range(0, i + 1)]);
  for (int i = 0; i < std::min<int>(3, _answerTexts.size()); ++i) {
    if (!_answerTexts[i] || _xPosition.size() < 3) continue;
    _answerTexts[i]->SetText(std::to_string(_answers[i]));
    SceneObject& button = *_answerTexts[i]->Object().Parent();
    Vec3 at = button.LocalPosition();
    // The button moves but keeps its index. With `places` {2, 0, 1}, the right answer stands at
    // `_xPosition[2]` and still calls for index 0.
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

void GameWindow::ShowQuit() {
  if (!quiteQuestion) return;
  quiteQuestion->Show(Localization::Translate("alert_btn_yes"),
                      Localization::Translate("alert_btn_cancel"),
                      Localization::Translate("are_you_sure_to_exit"),
                      {this, [] { Application::Quit(); }}, {this, [] {}});
}

}  // namespace Vezododod::ZoltGame::Legacy
