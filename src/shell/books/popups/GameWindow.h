// The dialogs that the shelves share: the yes-or-no alert, the parents' sum gate and the quit
// question, registered by the scene's `GameWindow`.
#pragma once

#include <array>

#include "engine/canvas/graphics/Text.h"
#include "shell/books/popups/PopupManager.h"

namespace Vezododod::ZoltGame::Legacy {

class WindowAlert : public Popup {
 public:
  using Popup::Show;
  // Missing texts leave their labels empty. A refused show counts as a cancel.
  void Show(const std::string& okText, const std::string& cancelText, const std::string& titleText,
            const std::string& titleWindowText, Callback<> actionOk, Callback<> actionCancel,
            Callback<bool> onComplete = {});
  void Show(const std::string& okText, const std::string& cancelText, const std::string& titleText,
            Callback<> actionOk, Callback<> actionCancel, Callback<bool> onComplete = {});
  // Keeps the texts that the dialog already has; `onClose` runs once it has closed.
  void Show(Callback<> actionOk, Callback<> actionCancel, Callback<> onClose);
  void BtnOkClick();
  void BtnCancelClick();
  void OnBackButtonPressed() override { BtnCancelClick(); }

  Ref<Text> lblOk, lblCancel, lblTitle, lblWindowTitle;

 private:
  void OnDisable() override;
  // False when refused.
  bool Open(const std::string& okText, const std::string& cancelText, const std::string& titleText,
            Callback<> actionOk, Callback<> actionCancel, Callback<bool> onComplete);

  Callback<> _actionOk, _actionCancel;

  ENGINE_COMPONENT(WindowAlert, Popup, Fields(lblOk, lblCancel, lblTitle, lblWindowTitle),
                   Operations(BtnOkClick, BtnCancelClick));
};

// Asks for the sum of two numbers, with three answers on buttons that change places each time.
class ParentGateNumbers : public Popup {
 public:
  using Popup::Show;
  void Show(Callback<> onSuccess, Callback<> onFail = {});
  // The answer on button `index`, which the scene binds.
  void CheckAnswer(int index);
  void CompleteQuiz();
  void FailQuiz();
  // Asks on behalf of the scene, which hears the outcome through `Passed` or `Failed`.
  void Ask();
  Event<> Passed, Failed;
  int Sum() const { return _number1 + _number2; }
  const std::array<int, 3>& Answers() const { return _answers; }

 private:
  void NewQuestion();

  int _number1 = 10, _maxValue = 19, _maxAnswerValue = 40;
  Ref<Text> _questionText;
  std::vector<Ref<Text>> _answerTexts;
  std::vector<float> _xPosition = {450, 0, -450};
  int _number2 = 0;
  std::array<int, 3> _answers = {0, 0, 0};
  Callback<> _onSuccess, _onFail;

  ENGINE_COMPONENT(ParentGateNumbers, Popup,
                   Fields(_number1, _maxValue, _maxAnswerValue, _questionText, _answerTexts,
                          _xPosition, Passed, Failed),
                   Operations(CheckAnswer, CompleteQuiz, FailQuiz, Ask));
};

// Asks for three spoken digits; the answer shows as they are tapped.
class ParentGate : public Popup {
 public:
  static constexpr int DIGIT_COUNT = 3;

  // Calls back with whether a parent passed; also false when the gate is closed.
  void Show(Callback<bool> result) override;
  void Hide(Callback<> onComplete = {}) override;
  void BtnDigitClick(int val);
  const std::array<int, DIGIT_COUNT>& Digits() const { return _rnd; }

  Ref<Text> lblQuestion, lblAnswer;

 private:
  void OnEnable() override { Refresh(); }
  void Refresh();
  void ShowLabels();

  Callback<bool> _actionResult;
  std::array<int, DIGIT_COUNT> _rnd{}, _res{};
  int _curentNumber = -1;

  ENGINE_COMPONENT(ParentGate, Popup, Fields(lblQuestion, lblAnswer), Operations(BtnDigitClick));
};

// Mutes its sound while any of the shelves' popups is open.
class AudioController : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void Mute(bool mute);

  ENGINE_COMPONENT(AudioController, Component);
};

class GameWindow : public Component {
 public:
  static inline Ref<GameWindow> instance;

  Ref<ParentGateNumbers> numericParentGate;
  Ref<WindowAlert> alertInfo, alertQuestion, quiteQuestion, noConnectionAlert, availableNetwork;

  ParentGateNumbers* ParentGate() const { return numericParentGate.Get(); }
  WindowAlert* InfoAlert() const { return alertInfo.Get(); }
  WindowAlert* QuestionAlert() const { return alertQuestion.Get(); }
  WindowAlert* QuitApp() const { return quiteQuestion.Get(); }
  WindowAlert* NoConnection() const { return noConnectionAlert.Get(); }
  WindowAlert* NoNetwork() const { return availableNetwork.Get(); }

  // "Are you sure?": yes quits the app, cancel leaves it running.
  void ShowQuit();

 private:
  void OnCreate() override { instance = this; }

  ENGINE_COMPONENT(GameWindow, Component,
                   Fields(numericParentGate, alertInfo, alertQuestion, quiteQuestion,
                          noConnectionAlert, availableNetwork),
                   Operations(ShowQuit));
};

}  // namespace Vezododod::ZoltGame::Legacy
