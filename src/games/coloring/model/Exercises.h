// The texts that a zone shows for a paint's value: the value itself, or a sum or a difference
// that comes to it. Exercises are drawn without repeats until a value's have all been shown.
#pragma once

#include <map>

#include "kit/Config.h"

namespace Coloring {

struct IExerciseStrategy {
  virtual ~IExerciseStrategy() = default;
  virtual std::string GenerateSolutionText(const std::string& solution) = 0;
  // Every text that it can give for `solution`, without drawing one: for the pictures' zones to be
  // made large enough when the pack is made.
  virtual std::vector<std::string> SolutionTexts(const std::string& solution) const = 0;
};

// Shows the value as it is.
class ExerciseCharactersStrategy : public ConfigAsset, public IExerciseStrategy {
 public:
  std::string GenerateSolutionText(const std::string& solution) override { return solution; }
  std::vector<std::string> SolutionTexts(const std::string& solution) const override {
    return {solution};
  }

 private:
  ENGINE_TYPE(ExerciseCharactersStrategy, ConfigAsset);
};

struct Exercise {
  int first = 0, second = 0;
  bool isUsed = false;

  // On a fair coin.
  void TrySwap();

  ENGINE_RECORD(Exercise, Fields(first, second, isUsed));
};

// The exercises of each result from `minNumber` to `maxNumber`, made when it is loaded.
class ExerciseData : public ConfigAsset {
 public:
  const std::string& Sign() const { return _sign; }
  // Unused first, in a random order; none for a result that it has no exercise for.
  const Exercise* GetExercise(int number);
  void GenerateData();
  void ClearData() { _exercisesDictionary.clear(); }
  // Each exercise of `number` as it is written, both ways round where they may swap.
  std::vector<std::string> Texts(int number) const;

 protected:
  virtual std::vector<Exercise> ExercisesOf(int result) const = 0;
  int MaxNumber() const { return _maxNumber; }

 private:
  void OnLoaded() override { GenerateData(); }

  int _minNumber = 1, _maxNumber = 10;
  std::string _sign;
  bool _canSwapExerciseNumbers = false;
  std::map<int, std::vector<Exercise>> _exercisesDictionary;

  ENGINE_TYPE(ExerciseData, ConfigAsset,
              Fields((_minNumber, "minNumber"), (_maxNumber, "maxNumber"), (_sign, "sign"),
                     (_canSwapExerciseNumbers, "canSwapExerciseNumbers")));
};

// (0, n) up to (n - 1, 1).
class ExerciseAdditionData : public ExerciseData {
 private:
  std::vector<Exercise> ExercisesOf(int result) const override;

  ENGINE_TYPE(ExerciseAdditionData, ExerciseData);
};

// (n, 0) up to (n + maxNumber, maxNumber).
class ExerciseSubtractionData : public ExerciseData {
 private:
  std::vector<Exercise> ExercisesOf(int result) const override;

  ENGINE_TYPE(ExerciseSubtractionData, ExerciseData);
};

// Writes an exercise of its data, as "3+4".
class ExerciseStrategy : public ConfigAsset, public IExerciseStrategy {
 public:
  std::string GenerateSolutionText(const std::string& solution) override;
  std::vector<std::string> SolutionTexts(const std::string& solution) const override;

 private:
  kit::Config<ExerciseData> _exerciseData;

  ENGINE_TYPE(ExerciseStrategy, ConfigAsset, Fields(_exerciseData));
};

// One of two kinds, on a fair coin.
class ExerciseRandomStrategy : public ConfigAsset, public IExerciseStrategy {
 public:
  std::string GenerateSolutionText(const std::string& solution) override;
  std::vector<std::string> SolutionTexts(const std::string& solution) const override;

 private:
  kit::Config<ExerciseStrategy> _firstExerciseStrategy, _secondExerciseStrategy;

  ENGINE_TYPE(ExerciseRandomStrategy, ConfigAsset,
              Fields(_firstExerciseStrategy, _secondExerciseStrategy));
};

}  // namespace Coloring
