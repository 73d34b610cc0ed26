/*
 * Puts an addition and its possible answers on screen. The labels set the number of answers, and
 * one index addresses a label and the background at the same position, so a caller can fill both
 * in a loop from 0 to `AnswersAmount()` - 1. An index past the end throws, since the lists are
 * read with `at`.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"

namespace VelmoCore::UI {

// The gate's question, and a label and a background for each answer.
class ParentGateView : public Component {
 public:
  int AnswersAmount() const { return static_cast<int>(_answerTexts.size()); }

  virtual void SetQuestionText(int first, int second) {
    _questionText->SetText(fmt::format("{0}+{1}=", first, second));
  }
  virtual void SetAnswerText(int index, std::string text) {
    _answerTexts.at(index)->SetText(std::move(text));
  }
  virtual void SetAnswerColor(int index, Color color) { _answerImages.at(index)->SetColor(color); }
  virtual void SetAnswerSprite(int index, std::shared_ptr<Sprite> sprite) {
    _answerImages.at(index)->SetSprite(std::move(sprite));
  }

  void CheckData() override {
    // Spare images are accepted because the labels set the count: 3 labels with 4 images pass, 3
    // with 2 throw.
    if (_answerImages.size() < _answerTexts.size()) {
      throw std::runtime_error("Every answer of the gate needs an image");
    }
  }

 private:
  Ref<Text> _questionText;
  std::vector<Ref<Text>> _answerTexts;
  std::vector<Ref<UiImage>> _answerImages;

  ENGINE_COMPONENT(ParentGateView, Component, Fields(_questionText, _answerTexts, _answerImages));
};

}  // namespace VelmoCore::UI
