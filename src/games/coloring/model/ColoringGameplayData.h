// One picture to colour: its paints, the modes that give them values, and the picture to load.
#pragma once

#include "games/coloring/model/Strategies.h"
#include "kit/tasks/TaskData.h"

namespace Coloring {

// A colour, the identifiers that name it, and the palette it came from, which only tells.
struct ColorValueType {
  void SetColorPalette(std::string name) { colorPaletteName = std::move(name); }

  std::string colorPaletteName;
  Color color = Color::White;
  tasks::IdentifiersData identifiersData;
};

// A paint: a colour and the value that its button shows, which each picture start writes anew.
struct PaintColorButtonValueType : ColorValueType {
  const std::string& PaintColorButtonValue() const { return paintColorButtonValue; }
  void SetPaintColorButtonValue(std::string value) { paintColorButtonValue = std::move(value); }

  std::string paintColorButtonValue;

  ENGINE_RECORD(PaintColorButtonValueType,
                Fields(colorPaletteName, color, identifiersData, paintColorButtonValue));
};

class ColoringGameplayData : public tasks::BaseGameplayData {
 public:
  std::vector<PaintColorButtonValueType>& ColorButtonValueTypes() { return _colorButtonValueTypes; }
  const TemplateKey& MainPictureAsset() const { return _mainPictureAsset; }
  // Set only when the data is made in code; play loads `MainPictureAsset`.
  const Ref<SceneObject>& MainPictureTemplate() const { return _mainPictureTemplate; }
  const std::string& ColorPaletteName() const { return _colorPaletteName; }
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
  Ref<SceneObject> _mainPictureTemplate;
  TemplateKey _mainPictureAsset;
  std::string _colorPaletteName;

  ENGINE_TYPE(ColoringGameplayData, tasks::BaseGameplayData,
              Fields(_colorButtonValueTypes, _coloringStrategy, _mainPictureAsset,
                     _colorPaletteName));
};

}  // namespace Coloring
