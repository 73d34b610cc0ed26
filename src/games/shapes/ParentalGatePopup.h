#pragma once

#include <array>
#include <charconv>

#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Popups.h"

namespace Shapes {

// Keeps the grown-ups' functions from a young child: ten plus a number from one to nine, with three
// different answers between 10 and 40. A right answer opens what was asked for; a wrong one, or the
// close button, closes the gate, and there is no second try. Left by the back key, it answers
// neither way.
class ParentalGatePopup : public PopupForm {
 public:
  static constexpr const char* Name = "ParentalGate";

  // Opens the gate, and after a right answer the popup of that name.
  static void OpenPopup(const std::string& popup) { Ask({popup, "", {}, {}}); }
  // Opens the gate, and after its answer runs one of the two. False when it is open already.
  static bool Ask(Callback<> granted, Callback<> denied) {
    return Ask({"", "", std::move(granted), std::move(denied)});
  }
  // Opens the gate, and after a right answer the maker's page.
  static void OpenCompanyPage() {
    auto* config = GameBase::IoC::Resolve<Config>();
    if (config) Ask({"", Config::AddressOf(config->CompanyUrl), {}, {}});
  }
  void CheckAnswer(Ref<Text> label) {
    int answer = 0;
    const std::string& text = label ? label->GetText() : "";
    std::from_chars(text.data(), text.data() + text.size(), answer);
    Request asked = std::exchange(_request, {});
    Close();
    if (answer != _number1 + _number2) {
      if (asked.denied) asked.denied();
      return;
    }
    Log::Info("The parents' gate was passed");
    if (!asked.popup.empty()) PopupForm::Show(asked.popup);
    if (!asked.address.empty()) Links::Open(asked.address);
    if (asked.granted) asked.granted();
  }
  void Close() {
    Refuse();
    Hide();
  }

 private:
  struct Request {
    std::string popup, address;
    Callback<> granted, denied;
  };

  static bool Ask(Request request) {
    auto* gate = PopupForm::Show<ParentalGatePopup>(Name);
    if (!gate) return false;
    gate->_request = std::move(request);
    gate->NewQuestion();
    return true;
  }
  // The close button is a refusal.
  void Refuse() {
    if (auto denied = std::exchange(_request.denied, {})) denied();
    _request = {};
  }
  // Gone without an answer, by the back key or with its scene: the asker is left as it was.
  void OnDeactivate() override {
    _request = {};
    PopupForm::OnDeactivate();
  }
  void NewQuestion() {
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
    if (!holdsSum) _answers[Random::Range(0, AnswersCount)] = sum;
    if (_question) _question->SetText(fmt::format("{} + {} =", _number1, _number2));
    for (size_t i = 0; i < _answerTexts.size() && i < _answers.size(); ++i) {
      if (_answerTexts[i]) _answerTexts[i]->SetText(std::to_string(_answers[i]));
    }
  }

  static constexpr int AnswersCount = 3;

  int _number1 = 10, _maxValue = 19, _maxAnswerValue = 40;
  Ref<Text> _question;
  std::vector<Ref<Text>> _answerTexts;
  int _number2 = 0;
  std::array<int, AnswersCount> _answers{};
  Request _request;

  ENGINE_COMPONENT(ParentalGatePopup, PopupForm,
                   Fields(_number1, _maxValue, _maxAnswerValue, _question, _answerTexts),
                   Operations(CheckAnswer, Close));
};

}  // namespace Shapes
