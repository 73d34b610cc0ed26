#pragma once

#include <span>
#include <vector>

namespace VelmoCore::UI {

// One sum for the parental gate. The upper bounds of the two addends are excluded.
class ParentGateNumbers {
 public:
  ParentGateNumbers(int firstMin = 1, int firstMax = 9, int secondMin = 1, int secondMax = 9);

  // Draws a new sum, and returns distinct answers of which one is right. Throws
  // `std::invalid_argument` unless the bounds allow that many.
  std::vector<int> GenerateValues(int arrayLength);
  bool IsRightAnswer(int answer) const { return answer == _rightAnswer; }
  int FirstNumber() const { return _firstNumber; }
  int SecondNumber() const { return _secondNumber; }

  // An answer that is not among these yet.
  int GetRandomValue(std::span<const int> answers) const;
  static bool IsSet(int value, std::span<const int> answers);
  bool CanOffer(int answerCount) const;

 private:
  int _firstNumberMinValue, _firstNumberMaxValue, _secondNumberMinValue, _secondNumberMaxValue;
  int _maxAnswerValue;
  int _firstNumber = 0, _secondNumber = 0, _rightAnswer = 0;
};

}  // namespace VelmoCore::UI
