#pragma once

#include "ui/screens/BaseScreen.h"
#include "ui/screens/ParentGateNumbers.h"
#include "ui/screens/ParentGateView.h"

namespace VelmoCore::UI {

// In the first two the right answer has a look of its own; in the others looks are dealt by chance.
enum class ParentGateButtonsColorMode {
  RightAnswerColorTint,
  RightAnswerSpriteChange,
  RandomColorTint,
  RandomSpriteChange,
};

// Keeps children out of the parents' areas by asking a small sum. It takes one answer to a
// question, and closes itself before it reports the result.
class ParentGateScreen : public BaseScreen {
 public:
  // Each answer button passes its own label.
  void CheckAnswer(Ref<Text> label);
  // Tells whoever waits behind the gate to give up. It does not close the screen.
  void CloseParentGate() { Signals::Get<ParentGateCloseSignal>().Dispatch(); }
  void RefreshParentGate();

  // Wrong answers since it was opened.
  int FailTriesCount() const { return _failTriesCount; }

  void CheckData() override;

 protected:
  virtual void OnQuizComplete(bool passed);

  void OnEnable() override { Open(); }
  void OnShow() override;
  void OnHide() override { isClickToAnswer = true; }

  // True while answers are refused.
  bool isClickToAnswer = false;

 private:
  using Mode = ParentGateButtonsColorMode;

  void Open();
  void CompleteQuiz(int answer);
  ParentGateNumbers NewNumbers() const;
  bool UsesSprites() const;
  template <class Look>
  std::vector<Look> Deal(std::vector<Look> pool, const Look& right,
                         const std::vector<int>& answers) const;

  Ref<ParentGateView> _view;
  Mode _buttonsColorMode = Mode::RightAnswerColorTint;
  std::vector<Color> _answerColors{{0.9843137f, 0.7098039f, 0, 1}, {1, 0.4941176f, 0, 1}};
  Color _rightAnswerColor{0.2f, 0.7333333f, 0.07450981f, 1};
  std::vector<std::shared_ptr<Sprite>> _answerSprites;
  std::shared_ptr<Sprite> _rightAnswerSprite;
  int _firstNumberMinValue = 1, _firstNumberMaxValue = 9;
  int _secondNumberMinValue = 1, _secondNumberMaxValue = 9;
  // A wrong answer then brings a new question, in place of closing the gate.
  bool _mayUpdateOnFail = false;

  ParentGateNumbers _parentGateNumbers;
  int _failTriesCount = 0;

  ENGINE_COMPONENT(ParentGateScreen, BaseScreen,
                   Fields(_view, _buttonsColorMode, _answerColors, _rightAnswerColor,
                          _answerSprites, _rightAnswerSprite, _firstNumberMinValue,
                          _firstNumberMaxValue, _secondNumberMinValue, _secondNumberMaxValue,
                          _mayUpdateOnFail),
                   Operations(CheckAnswer, CloseParentGate, RefreshParentGate));
};

}  // namespace VelmoCore::UI
