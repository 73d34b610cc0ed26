// The fruits on the potions' table, each wearing a pattern this round, and the sets they come in.
#pragma once

#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/potions/PotionsSignals.h"

namespace Spellnook::Gameplay::Potions {

class PotionsFruit : public Component {
 public:
  // -1000 stands for the order it started with.
  void SetSortingOrder(int order);
  void SetUpFruit(std::shared_ptr<Sprite> sprite) {
    if (_pattern) _pattern->SetSprite(std::move(sprite));
  }
  void MoveToPosition(Vec3 position, float time, Callback<> onComplete = {});
  // Back to where it started, in its own order again.
  void MoveToPosition(float time);
  // Stops the running motion where it is, without what its end would do.
  void StopMove() { _tweenSequence.Kill(); }
  void ResetFruit();
  Vec3 StartPosition() const { return _startPosition; }

  static constexpr int StartOrder = -1000;
  static constexpr float ResetSeconds = 0.1f;

  bool isInsideCauldron = false;
  PatternType patternType = PatternType::nothing;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _tweenSequence.Kill(); }

  Ref<SpriteRenderer> _pattern;
  Ref<SortingGroup> _sortingGroup;
  int _startSortingOrder = 0;
  Vec3 _startPosition{};
  Tween _tweenSequence;

  ENGINE_COMPONENT(PotionsFruit, Component, Fields(_pattern), Operations(ResetFruit));
};

// One set of fruits; only the set in play is active, and only it patterns its fruits.
class PotionsFruitSetter : public Component {
 public:
  void SetFruitsRandomly(PatternType target, int count);
  static void ShuffleArray(std::vector<Ref<PotionsFruit>>& fruits);
  // A random pattern's sprite, or none when it drew the target's own.
  std::shared_ptr<Sprite> GetRandomWrongPatterns(PatternType target, PotionsFruit& fruit);
  std::shared_ptr<Sprite> GetRightPattern(PatternType target) const;
  std::vector<Ref<PotionsFruit>>& Fruits() { return _fruitsArray; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::shared_ptr<Sprite> SpriteOf(int bit) const;

  std::vector<Ref<PotionsFruit>> _fruitsArray;
  std::shared_ptr<Sprite> _peasPattern, _stripsHorizontalPattern, _zigZagPattern,
      _stripsVerticalPattern, _wavesDiagonalPattern, _trianglesPattern, _speckPattern,
      _meshesPattern;

  ENGINE_COMPONENT(PotionsFruitSetter, Component,
                   Fields(_fruitsArray, _peasPattern, _stripsHorizontalPattern, _zigZagPattern,
                          _stripsVerticalPattern, _wavesDiagonalPattern, _trianglesPattern,
                          _speckPattern, _meshesPattern));
};

}  // namespace Spellnook::Gameplay::Potions
