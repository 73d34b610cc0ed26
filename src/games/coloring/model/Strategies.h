// The game's modes: which values the paints carry and how a zone writes its value. The chosen mode
// is kept in the app's preferences; consecutive pictures start their values at different places.
#pragma once

#include "games/coloring/model/Exercises.h"
#include "kit/tasks/TaskInterfaces.h"

namespace Coloring {

// The values that paint buttons can show, in order.
class PaintColorButtonValuesData : public ConfigAsset {
 public:
  const std::vector<std::string>& GetValue() const { return _colorValues; }

 private:
  std::vector<std::string> _colorValues;

  ENGINE_TYPE(PaintColorButtonValuesData, ConfigAsset, Fields(_colorValues));
};

struct ValueOccurence {
  static constexpr int MinimumOccurenceThreshold = 1;

  int index = 0;
  std::string value;
  int occurenceThreshold = MinimumOccurenceThreshold;
  int currentOccurenceCount = 0;

  bool IsThresholdReached() const { return currentOccurenceCount == occurenceThreshold; }

  ENGINE_RECORD(ValueOccurence, Fields(index, value, occurenceThreshold));
};

// Where in the values a picture's paints start: each start once, in a random order, per round.
class PaintColorButtonStartValueOccurenceData : public ConfigAsset {
 public:
  const PaintColorButtonValuesData& ValuesData() const { return *_valuesData; }
  int SelectedValueIndex() const { return _selectedValueIndex; }
  const std::vector<ValueOccurence>& ValueOccurrences() const { return _valueOccurrences; }

  // One start for each value but the last `lastExcludedValuesNumber`, so that as many more follow.
  void GenerateData();
  void ClearData() { _valueOccurrences.clear(); }
  void ShuffleData();
  // Every start once, in a random order, before any again.
  void SelectValue();
  // True for an empty list.
  static bool AreStartValueOccurrencesThresholdReached(const std::vector<ValueOccurence>& list);
  static void ResetStartValueOccurrences(std::vector<ValueOccurence>& list);

 private:
  void OnLoaded() override {
    if (_valueOccurrences.empty()) GenerateData();
  }

  kit::Config<PaintColorButtonValuesData> _valuesData;
  std::vector<ValueOccurence> _valueOccurrences;
  int _lastExcludedValuesNumber = 9;
  int _selectedValueIndex = 0;

  ENGINE_TYPE(PaintColorButtonStartValueOccurenceData, ConfigAsset,
              Fields((_valuesData, "valuesData"), _valueOccurrences,
                     (_lastExcludedValuesNumber, AtLeast(0))));
};

struct ColoringStrategyData {
  const tasks::IdentifiersData& ExerciseStrategyIdentifier() const {
    return exerciseStrategyIdentifier;
  }
  IExerciseStrategy* ExerciseStrategy() const { return exerciseStrategy.get(); }
  PaintColorButtonStartValueOccurenceData& StartValueOccurenceData() const {
    return *paintColorButtonStartValueOccurenceData;
  }

  tasks::IdentifiersData exerciseStrategyIdentifier;
  std::shared_ptr<IExerciseStrategy> exerciseStrategy;
  kit::Config<PaintColorButtonStartValueOccurenceData> paintColorButtonStartValueOccurenceData;

  ENGINE_RECORD(ColoringStrategyData, Fields(exerciseStrategyIdentifier, exerciseStrategy,
                                             paintColorButtonStartValueOccurenceData));
};

class ColoringStrategyCollection : public ConfigAsset {
 public:
  static constexpr std::string_view DefaultKey = "selected_id_strategy";

  // The stored mode; the first for one that is not in the list.
  int SelectedIdStrategy() const;
  ColoringStrategyData& SelectedStrategy() {
    return _gameStrategyPatterns.at(SelectedIdStrategy());
  }
  const std::vector<ColoringStrategyData>& GameStrategyPatterns() const {
    return _gameStrategyPatterns;
  }
  const std::string& StrategyIdKey() const { return _strategyIdKey; }

 private:
  std::vector<ColoringStrategyData> _gameStrategyPatterns;
  std::string _strategyIdKey{DefaultKey};

  ENGINE_TYPE(ColoringStrategyCollection, ConfigAsset,
              Fields(_gameStrategyPatterns, _strategyIdKey));
};

}  // namespace Coloring
