/*
 * Draws two addends and hides their sum among distinct random answers. `GenerateValues` fills the
 * places one at a time through `GetRandomValue`, then writes the sum over a random one unless
 * chance has drawn it already.
 */
#include "ui/screens/ParentGateNumbers.h"

#include "engine/Engine.h"

namespace VelmoCore::UI {

ParentGateNumbers::ParentGateNumbers(int firstMin, int firstMax, int secondMin, int secondMax)
    : _firstNumberMinValue(firstMin),
      _firstNumberMaxValue(firstMax),
      _secondNumberMinValue(secondMin),
      _secondNumberMaxValue(secondMax),
      _maxAnswerValue(firstMax + secondMax) {}

std::vector<int> ParentGateNumbers::GenerateValues(int arrayLength) {
  if (!CanOffer(arrayLength)) throw std::invalid_argument("The gate cannot have so many answers");
  _firstNumber = Random::Range(_firstNumberMinValue, _firstNumberMaxValue);
  _secondNumber = Random::Range(_secondNumberMinValue, _secondNumberMaxValue);
  _rightAnswer = _firstNumber + _secondNumber;

  // The places not yet filled hold 0, which is therefore never drawn.
  std::vector<int> answers(arrayLength);
  for (int& answer : answers) answer = GetRandomValue(answers);
  if (!IsSet(_rightAnswer, answers)) Random::Pick(answers) = _rightAnswer;
  return answers;
}

int ParentGateNumbers::GetRandomValue(std::span<const int> answers) const {
  while (true) {
    int value = Random::Range(_firstNumberMinValue, _maxAnswerValue + 1);
    if (!IsSet(value, answers)) return value;
  }
}

bool ParentGateNumbers::IsSet(int value, std::span<const int> answers) {
  return std::ranges::find(answers, value) != answers.end();
}

// Counts the distinct values there are to draw; asked for more, `GetRandomValue` would loop for
// ever. The default bounds give 1 to 18, so up to 18 answers. A range from -2 to 5 holds 8 values
// but allows 7, as 0 is left out.
bool ParentGateNumbers::CanOffer(int answerCount) const {
  bool spansZero = _firstNumberMinValue <= 0 && _maxAnswerValue >= 0;
  return answerCount >= 1 && answerCount <= _maxAnswerValue - _firstNumberMinValue + 1 - spansZero;
}

}  // namespace VelmoCore::UI
