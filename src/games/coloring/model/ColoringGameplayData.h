// One picture to colour: its paints, the modes that give them values, and the picture to load.
#pragma once

#include "games/coloring/model/Strategies.h"
#include "kit/tasks/TaskData.h"

namespace Coloring {

// A paint: its colour, the identifiers that name it, and the value that its button shows, which
// each picture start writes anew.
struct PaintColorButtonValueType {
  std::string colorPaletteName;
  Color color = Color::White;
  tasks::IdentifiersData identifiersData;
  std::string paintColorButtonValue;

  ENGINE_RECORD(PaintColorButtonValueType,
                Fields(colorPaletteName, color, identifiersData, paintColorButtonValue));
};

class ColoringGameplayData : public tasks::BaseGameplayData {
 public:
  std::vector<PaintColorButtonValueType>& ColorButtonValueTypes() { return _colorButtonValueTypes; }
  const TemplateKey& MainPictureAsset() const { return _mainPictureAsset; }
  void SetMainPictureAsset(TemplateKey key) { _mainPictureAsset = std::move(key); }

  // Gives the paints consecutive values of the chosen mode, in a new order of colours.
  void ConfigureButton();
  // The first paint that shares an identifier with these, or none.
  PaintColorButtonValueType* GetPaintButtonDataById(std::span<const int> identifiers);
  // What a zone of the paint with this value shows in the chosen mode.
  std::string GetExerciseByValue(const std::string& value);

 protected:
  // Configures the paints first.
  BaseGameplayData* VisualizationData() override {
    ConfigureButton();
    return this;
  }

 private:
  std::vector<PaintColorButtonValueType> _colorButtonValueTypes;
  kit::Config<ColoringStrategyCollection> _coloringStrategy;
  TemplateKey _mainPictureAsset;
  std::string _colorPaletteName;

  ENGINE_TYPE(ColoringGameplayData, tasks::BaseGameplayData,
              Fields(_colorButtonValueTypes, _coloringStrategy, _mainPictureAsset,
                     _colorPaletteName));
};

}  // namespace Coloring
