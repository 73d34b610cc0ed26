/*
 * Prepares a picture's paints and answers questions about them. The selected strategy supplies
 * both the paints' start value and a zone's text, and it is looked up afresh on each call.
 */
#include "games/coloring/model/ColoringGameplayData.h"

#include "kit/utils/ArrayExtension.h"

namespace Coloring {

void ColoringGameplayData::ConfigureButton() {
  PaintColorButtonStartValueOccurenceData& occurrences =
      *_coloringStrategy->SelectedStrategy().paintColorButtonStartValueOccurenceData;
  const std::vector<std::string>& values = occurrences.ValuesData().GetValue();
  // Must run before the index is read, since it is what moves the start.
  occurrences.SelectValue();
  size_t start = occurrences.SelectedValueIndex();
  kit::ArrayExtension::Shuffle(_colorButtonValueTypes);
  for (size_t paint = 0; paint < _colorButtonValueTypes.size(); ++paint) {
    // With start 4 the first paint gets values[4] and the next values[5]; `at` throws if the
    // paints outrun the values.
    _colorButtonValueTypes[paint].paintColorButtonValue = values.at(start + paint);
  }
}

PaintColorButtonValueType* ColoringGameplayData::GetPaintButtonDataById(
    std::span<const int> identifiers) {
  auto found = std::ranges::find_if(_colorButtonValueTypes, [&](const auto& paint) {
    return paint.identifiersData.Compare(identifiers);
  });
  // Points into the paint list, so a later shuffle puts another paint behind the same pointer.
  return found == _colorButtonValueTypes.end() ? nullptr : &*found;
}

std::string ColoringGameplayData::GetExerciseByValue(const std::string& value) {
  return _coloringStrategy->SelectedStrategy().exerciseStrategy->GenerateSolutionText(value);
}

}  // namespace Coloring
