/*
 * Decides where a picture's values start and which mode is in force. Starts are generated from the
 * value list, then shuffled and counted, so that a round uses up each one before the counts are
 * reset. The mode is read from the preferences on each call and not cached, so a changed choice
 * applies from the next lookup.
 */
#include "games/coloring/model/Strategies.h"

#include "core/storage/AutoPrefs.h"
#include "kit/utils/ArrayExtension.h"

namespace Coloring {

void PaintColorButtonStartValueOccurenceData::GenerateData() {
  ClearData();
  const std::vector<std::string>& values = _valuesData->GetValue();
  // Signed on purpose of the loop: fewer values than are excluded give a negative count and no
  // starts. With 19 values and 9 excluded, starts run from 0 to 9, and start 9 still has nine
  // values after it.
  int count = static_cast<int>(values.size()) - _lastExcludedValuesNumber;
  // The index is stored with the value because shuffling separates an entry's place in the list
  // from its place in the values.
  for (int index = 0; index < count; ++index) _valueOccurrences.push_back({index, values[index]});
}

void PaintColorButtonStartValueOccurenceData::ShuffleData() {
  kit::ArrayExtension::Shuffle(_valueOccurrences);
}

bool PaintColorButtonStartValueOccurenceData::AreStartValueOccurrencesThresholdReached(
    const std::vector<ValueOccurence>& list) {
  return std::ranges::all_of(list, &ValueOccurence::IsThresholdReached);
}

void PaintColorButtonStartValueOccurenceData::ResetStartValueOccurrences(
    std::vector<ValueOccurence>& list) {
  for (ValueOccurence& occurence : list) occurence.currentOccurenceCount = 0;
}

void PaintColorButtonStartValueOccurenceData::SelectValue() {
  ShuffleData();
  // The reset comes before the search, so the pick that follows a finished round already opens the
  // next.
  if (AreStartValueOccurrencesThresholdReached(_valueOccurrences)) {
    ResetStartValueOccurrences(_valueOccurrences);
  }
  auto next =
      std::ranges::find_if(_valueOccurrences, std::not_fn(&ValueOccurence::IsThresholdReached));
  // Reached with no starts at all; the index selected earlier then stays.
  if (next == _valueOccurrences.end()) return;
  ++next->currentOccurenceCount;
  _selectedValueIndex = next->index;
}

int ColoringStrategyCollection::SelectedIdStrategy() const {
  int stored = AutoPrefsProxy::Instance->GetPrefData<int>(_strategyIdKey);
  if (stored >= 0 && std::cmp_less(stored, _gameStrategyPatterns.size())) return stored;
  Log::Warning(
      "[ColoringStrategyCollection] The stored mode {} is not one of the {}; playing the first",
      stored, _gameStrategyPatterns.size());
  // Also the answer for an empty list, where `SelectedStrategy` then throws from `at`.
  return 0;
}

}  // namespace Coloring
