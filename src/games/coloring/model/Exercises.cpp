/*
 * Builds, for each number in a range, the pairs that come to it, and draws from them to write a
 * zone's text. A strategy parses the paint's value into a number, asks its exercise data for a
 * pair and puts the sign between the halves. Drawing marks pairs as used in the dictionary,
 * whereas listing the texts works the pairs out again and leaves those marks alone.
 */
#include "games/coloring/model/Exercises.h"

#include <charconv>

#include "kit/utils/ArrayExtension.h"

namespace Coloring {

void Exercise::TrySwap() {
  if (Random::Range(0, 2) > 0) std::swap(first, second);
}

void ExerciseData::GenerateData() {
  ClearData();
  for (int result = _minNumber; result <= _maxNumber; ++result) {
    _exercisesDictionary[result] = ExercisesOf(result);
  }
}

const Exercise* ExerciseData::GetExercise(int number) {
  auto found = _exercisesDictionary.find(number);
  // An empty list has to leave here: `all_of` holds for it, and the search below would find
  // nothing to point to.
  if (found == _exercisesDictionary.end() || found->second.empty()) return nullptr;
  std::vector<Exercise>& exercises = kit::ArrayExtension::Shuffle(found->second);
  if (std::ranges::all_of(exercises, &Exercise::isUsed)) {
    for (Exercise& exercise : exercises) exercise.isUsed = false;
  }
  // The reset above guarantees an unused pair. With the three pairs of an addition to 3, the
  // fourth draw is the first that clears the marks.
  Exercise& drawn = *std::ranges::find(exercises, false, &Exercise::isUsed);
  drawn.isUsed = true;
  // Swaps the stored pair itself, so the new order stays until a later swap.
  if (_canSwapExerciseNumbers) drawn.TrySwap();
  return &drawn;
}

std::vector<std::string> ExerciseData::Texts(int number) const {
  std::vector<std::string> texts;
  // Keeps to the same range as the dictionary's keys, so no text is listed for a number that
  // cannot be drawn.
  if (number < _minNumber || number > _maxNumber) return texts;
  for (const Exercise& exercise : ExercisesOf(number)) {
    texts.push_back(fmt::format("{}{}{}", exercise.first, _sign, exercise.second));
    if (_canSwapExerciseNumbers) {
      texts.push_back(fmt::format("{}{}{}", exercise.second, _sign, exercise.first));
    }
  }
  return texts;
}

std::vector<Exercise> ExerciseAdditionData::ExercisesOf(int result) const {
  std::vector<Exercise> exercises;
  // Result 3 gives (0, 3), (1, 2) and (2, 1); a result of 0 or less gives none.
  for (int first = 0; first < result; ++first) exercises.push_back({first, result - first});
  return exercises;
}

std::vector<Exercise> ExerciseSubtractionData::ExercisesOf(int result) const {
  std::vector<Exercise> exercises;
  // The maximum bounds the second number, not the first: with 10, result 3 runs from (3, 0) to
  // (13, 10).
  for (int second = 0; second <= MaxNumber(); ++second) {
    exercises.push_back({result + second, second});
  }
  return exercises;
}

std::string ExerciseStrategy::GenerateSolutionText(const std::string& solution) {
  int number = 0;
  // Text that does not begin with a number leaves 0 here.
  std::from_chars(solution.data(), solution.data() + solution.size(), number);
  const Exercise* exercise = _exerciseData->GetExercise(number);
  if (!exercise) {
    throw std::out_of_range(fmt::format("There is no exercise that comes to '{}'", solution));
  }
  return fmt::format("{}{}{}", exercise->first, _exerciseData->Sign(), exercise->second);
}

namespace {

int NumberIn(const std::string& text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

std::vector<std::string> ExerciseStrategy::SolutionTexts(const std::string& solution) const {
  return _exerciseData->Texts(NumberIn(solution));
}

std::vector<std::string> ExerciseRandomStrategy::SolutionTexts(const std::string& solution) const {
  // Either strategy may be drawn, so the texts of both count.
  std::vector<std::string> texts = _firstExerciseStrategy->SolutionTexts(solution);
  std::ranges::copy(_secondExerciseStrategy->SolutionTexts(solution), std::back_inserter(texts));
  return texts;
}

std::string ExerciseRandomStrategy::GenerateSolutionText(const std::string& solution) {
  return Random::Range(0, 2) == 0 ? _secondExerciseStrategy->GenerateSolutionText(solution)
                                  : _firstExerciseStrategy->GenerateSolutionText(solution);
}

}  // namespace Coloring
