#pragma once

#include <array>
#include <charconv>

#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Popups.h"

namespace Shapes {

// Keeps the grown-ups' functions from a young child: ten plus a number from one to nine, with three
// different answers between 10 and 40. A right answer grants access, a wrong one, or the close
// button, denies it, and there is no second try. Left by the back key, it answers neither way.
//
//   if (auto* gate = ParentalGatePopup::Open()) {
//     gate->OnAccessGrantedAction({this, &Rating::Write})
//         .OnAccessDeniedAction({this, &Rating::Close});
//   }
class ParentalGatePopup : public PopupForm {
 public:
  static constexpr const char* Name = "ParentalGate";

  // Opens the gate, and after a right answer the popup of that name; once that popup has gone, the
  // action. Nothing when the gate is open already.
  static void Show(const std::string& popup, std::function<void()> action = {}) {
    ParentalGatePopup* gate = Open();
    if (!gate) return;
    gate->OnAccessGrantedAction({gate, [popup, action = std::move(action)] {
                                   Form* opened = PopupForm::Show(popup);
                                   if (opened && action) opened->OnDeactivateAction(action);
                                 }});
  }
  // The gate alone, for an asker that adds its own actions. None when it is open already.
  static ParentalGatePopup* Open() { return PopupForm::Show<ParentalGatePopup>(Name); }
  // Opens the gate, and after a right answer the maker's page.
  static void OpenCompanyPage() {
    auto* config = GameBase::IoC::Resolve<Config>();
    ParentalGatePopup* gate = config ? Open() : nullptr;
    if (!gate) return;
    gate->OnAccessGrantedAction(
        {gate, [address = Config::AddressOf(config->CompanyUrl)] { Links::Open(address); }});
  }

  ParentalGatePopup& OnAccessGrantedAction(Handler action) {
    AccessGrantedEvent.Add(action);
    return *this;
  }
  ParentalGatePopup& OnAccessDeniedAction(Handler action) {
    AccessDeniedEvent.Add(action);
    return *this;
  }

  // The tapped answer button passes its own text.
  void CheckAnswer(Ref<Text> label) {
    int answer = 0;
    const std::string& text = label ? label->GetText() : "";
    std::from_chars(text.data(), text.data() + text.size(), answer);
    if (answer == _number1 + _number2) {
      CompleteQuiz();
    } else {
      FailQuiz();
    }
  }
  // The gate goes first, so that a popup opened by the grant is the back key's next.
  void CompleteQuiz() {
    Event<Form&> granted = TakeAnswer(AccessGrantedEvent);
    Hide();
    Log::Info("The parents' gate was passed");
    granted(*this);
  }
  // The close button is a refusal.
  void FailQuiz() {
    TakeAnswer(AccessDeniedEvent)(*this);
    Hide();
  }

  // Each answers once, and only one of them: both are dropped at the first answer.
  Event<Form&> AccessGrantedEvent, AccessDeniedEvent;

 private:
  void OnActivate() override {
    PopupForm::OnActivate();
    GenerateValues();
    SetValues();
  }
  // Gone without an answer, by the back key or with its scene: the asker is left as it was.
  void OnDeactivate() override {
    DropActions();
    PopupForm::OnDeactivate();
  }
  void OnDispose() override {
    DropActions();
    PopupForm::OnDispose();
  }
  void DropActions() {
    AccessGrantedEvent.RemoveAll();
    AccessDeniedEvent.RemoveAll();
  }
  // The one answer's actions; the other's go with them.
  Event<Form&> TakeAnswer(const Event<Form&>& answer) {
    Event<Form&> taken = answer;
    DropActions();
    return taken;
  }
  void GenerateValues() {
    _number2 = Random::Range(1, _maxValue - _number1 + 1);
    int sum = _number1 + _number2;
    bool holdsSum = false;
    for (int& slot : _answers) {
      int value;
      do {
        value = Random::Range(_number1, _maxAnswerValue + 1);
      } while (std::ranges::find(_answers, value) != _answers.end());
      slot = value;
      holdsSum |= value == sum;
    }
    if (!holdsSum) _answers[Random::Range(0, _answersCount)] = sum;
  }
  void SetValues() {
    if (_questionText) _questionText->SetText(fmt::format("{} + {} =", _number1, _number2));
    const std::array<Ref<Text>, _answersCount> texts{_answer1Text, _answer2Text, _answer3Text};
    for (int i = 0; i < _answersCount; ++i) {
      if (texts[i]) texts[i]->SetText(std::to_string(_answers[i]));
    }
  }

  static constexpr int _answersCount = 3;

  int _number1 = 10, _maxValue = 19, _maxAnswerValue = 40;
  Ref<Text> _questionText, _answer1Text, _answer2Text, _answer3Text;
  int _number2 = 0;
  std::array<int, _answersCount> _answers{};

  ENGINE_COMPONENT(ParentalGatePopup, PopupForm,
                   Fields(_number1, _maxValue, _maxAnswerValue, _questionText, _answer1Text,
                          _answer2Text, _answer3Text),
                   Operations(CheckAnswer, FailQuiz));
};

}  // namespace Shapes
