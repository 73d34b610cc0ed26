/*
 * Runs the sum quiz: it draws the numbers, hands the question and the answers with their looks to
 * the view, and judges the label of the tapped button. `isClickToAnswer` governs each round:
 * opening clears it, and hiding or a closing answer sets it, so that taps are ignored until the
 * next opening. `CheckData` tests the conditions without which a refresh would throw.
 */
#include "ui/screens/ParentGateScreen.h"

namespace VelmoCore::UI {

void ParentGateScreen::CheckData() {
  if (!_view) throw std::runtime_error("The gate has no view");
  int answers = _view->AnswersAmount();
  // The right answer's look is the extra one: 2 colours in the pool serve up to 3 answers. With
  // more, `Deal` would run past the end of the pool.
  int looks = 1 + static_cast<int>(UsesSprites() ? _answerSprites.size() : _answerColors.size());
  if (answers > looks) throw std::runtime_error("The gate has more answers than looks for them");
  if (!NewNumbers().CanOffer(answers)) {
    throw std::runtime_error("The gate's bounds do not allow its number of answers");
  }
}

void ParentGateScreen::OnShow() {
  // Shown again before it had gone, so it was not enabled anew.
  if (isClickToAnswer) Open();
}

void ParentGateScreen::Open() {
  RefreshParentGate();
  _failTriesCount = 0;
  isClickToAnswer = false;
}

ParentGateNumbers ParentGateScreen::NewNumbers() const {
  return {_firstNumberMinValue, _firstNumberMaxValue, _secondNumberMinValue, _secondNumberMaxValue};
}

bool ParentGateScreen::UsesSprites() const {
  return _buttonsColorMode == Mode::RightAnswerSpriteChange ||
         _buttonsColorMode == Mode::RandomSpriteChange;
}

// A look for each answer, in their order.
template <class Look>
std::vector<Look> ParentGateScreen::Deal(std::vector<Look> pool, const Look& right,
                                         const std::vector<int>& answers) const {
  // By chance, the right look is shuffled in with the rest. Otherwise it stays out of the pool,
  // and `dealt` advances for wrong answers only: with 7, 12 and 9, where 12 is right, 7 and 9 take
  // the pool's first two looks.
  bool byChance =
      _buttonsColorMode == Mode::RandomColorTint || _buttonsColorMode == Mode::RandomSpriteChange;
  if (byChance) pool.push_back(right);
  Random::Shuffle(pool);

  std::vector<Look> looks;
  size_t dealt = 0;
  for (int answer : answers) {
    bool marked = !byChance && _parentGateNumbers.IsRightAnswer(answer);
    looks.push_back(marked ? right : pool.at(dealt++));
  }
  return looks;
}

void ParentGateScreen::RefreshParentGate() {
  _parentGateNumbers = NewNumbers();
  std::vector<int> answers = _parentGateNumbers.GenerateValues(_view->AnswersAmount());
  _view->SetQuestionText(_parentGateNumbers.FirstNumber(), _parentGateNumbers.SecondNumber());
  for (int i = 0; int answer : answers) _view->SetAnswerText(i++, std::to_string(answer));

  if (UsesSprites()) {
    for (int i = 0; auto& sprite : Deal(_answerSprites, _rightAnswerSprite, answers)) {
      _view->SetAnswerSprite(i++, sprite);
    }
  } else {
    for (int i = 0; Color color : Deal(_answerColors, _rightAnswerColor, answers)) {
      _view->SetAnswerColor(i++, color);
    }
  }
}

void ParentGateScreen::CheckAnswer(Ref<Text> label) {
  // The button's text is the answer itself, so what `RefreshParentGate` writes there must stay a
  // plain integer.
  if (std::optional<int> answer = ParseNumber<int>(label->GetText())) {
    CompleteQuiz(*answer);
  } else {
    Log::Info("not right text in parent gate answer buttons");
  }
}

void ParentGateScreen::CompleteQuiz(int answer) {
  if (isClickToAnswer) return;
  // Judged first, because `RefreshParentGate` replaces the sum it is compared with.
  bool passed = _parentGateNumbers.IsRightAnswer(answer);
  if (passed || !_mayUpdateOnFail) {
    // Set before the signal goes out, so that a second tap during the closing is refused.
    isClickToAnswer = true;
    Signals::Get<HideActiveScreenSignal>().Dispatch();
  } else {
    RefreshParentGate();
    ++_failTriesCount;
  }
  OnQuizComplete(passed);
}

void ParentGateScreen::OnQuizComplete(bool passed) {
  Log::Info("The parents' gate was {}", passed ? "passed" : "answered wrongly");
  Signals::Get<ParentalGatePassedSignal>().Dispatch(passed);
}

}  // namespace VelmoCore::UI
