/*
 * Moves the fruits between the table and wherever a drag takes them, and deals out a round's
 * patterns. A fruit notes its place and draw order when it is made, and its later returns go by
 * those. On `SetTargetPatternSignal` a set first gives its fruits wrong patterns, then overwrites
 * the first few of the reshuffled array with the target. Fruits and sets listen only while
 * enabled, so a set must be active before the target is raised.
 */
#include "games/spellnook/potions/PotionsFruit.h"

#include "engine/tween/Tweens.h"

namespace Spellnook::Gameplay::Potions {

void PotionsFruit::OnCreate() {
  _sortingGroup = GetComponent<SortingGroup>();
  if (_sortingGroup) _startSortingOrder = _sortingGroup->Order();
  _startPosition = Object().Position();
}

void PotionsFruit::OnEnable() {
  Signals::Get<ResetTheGameSignal>().AddListener(this, &PotionsFruit::ResetFruit);
}

void PotionsFruit::OnDisable() {
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PotionsFruit::ResetFruit);
}

void PotionsFruit::SetSortingOrder(int order) {
  if (_sortingGroup) _sortingGroup->SetOrder(order == StartOrder ? _startSortingOrder : order);
}

void PotionsFruit::MoveToPosition(Vec3 position, float time, Callback<> onComplete) {
  _tweenSequence.Kill(true);
  _tweenSequence = Tweens::Sequence()
                       .Append(Tweens::Move(&Object(), position, time).Ease(Ease::Linear))
                       .AppendCall(std::move(onComplete));
}

void PotionsFruit::MoveToPosition(float time) {
  // The order comes back only when the motion ends, so a returning fruit stays in front of the
  // others until it is home.
  MoveToPosition(_startPosition, time, {this, [this] { SetSortingOrder(StartOrder); }});
}

// The order is restored at once here, not on arrival. The sprite stays as it was until a set
// patterns the fruit again.
void PotionsFruit::ResetFruit() {
  isInsideCauldron = false;
  patternType = PatternType::nothing;
  MoveToPosition(_startPosition, ResetSeconds);
  SetSortingOrder(StartOrder);
}

void PotionsFruitSetter::OnEnable() {
  Signals::Get<SetTargetPatternSignal>().AddListener(this, &PotionsFruitSetter::SetFruitsRandomly);
}

void PotionsFruitSetter::OnDisable() {
  Signals::Get<SetTargetPatternSignal>().RemoveListener(this,
                                                        &PotionsFruitSetter::SetFruitsRandomly);
}

void PotionsFruitSetter::ShuffleArray(std::vector<Ref<PotionsFruit>>& fruits) {
  int n = static_cast<int>(fruits.size());
  // Each place swaps with itself or a later one, the upper bound being exclusive, so no fruit is
  // lost or doubled.
  for (int i = 0; i < n; ++i) std::swap(fruits[i], fruits[Random::Range(i, n)]);
}

std::shared_ptr<Sprite> PotionsFruitSetter::SpriteOf(int bit) const {
  // The place in this table is the pattern's bit number, so its order must match the bits of
  // `PatternType`.
  const std::shared_ptr<Sprite>* sprites[] = {
      &_peasPattern,          &_stripsHorizontalPattern, &_zigZagPattern, &_stripsVerticalPattern,
      &_wavesDiagonalPattern, &_trianglesPattern,        &_speckPattern,  &_meshesPattern};
  return bit >= 0 && bit < 8 ? *sprites[bit] : nullptr;
}

std::shared_ptr<Sprite> PotionsFruitSetter::GetRandomWrongPatterns(PatternType target,
                                                                   PotionsFruit& fruit) {
  // A draw of 3 gives bit value 4 and the sprite at index 2. If the target holds that bit, the
  // fruit keeps its old type and the caller draws again.
  int k = Random::Range(1, 9);
  int bit = 1 << (k - 1);
  if (static_cast<int>(target) & bit) return nullptr;
  fruit.patternType = static_cast<PatternType>(bit);
  return SpriteOf(k - 1);
}

std::shared_ptr<Sprite> PotionsFruitSetter::GetRightPattern(PatternType target) const {
  int value = static_cast<int>(target);
  // The lowest set bit chooses the sprite: a target of 6 gives index 1.
  for (int bit = 0; bit < 8; ++bit)
    if (value & (1 << bit)) return SpriteOf(bit);
  return nullptr;
}

void PotionsFruitSetter::SetFruitsRandomly(PatternType target, int count) {
  ShuffleArray(_fruitsArray);
  for (const Ref<PotionsFruit>& fruit : _fruitsArray) {
    if (!fruit) continue;
    std::shared_ptr<Sprite> sprite;
    // A sprite-less set would draw for ever; a missing sprite is a scene error, seen at once.
    for (int tries = 0; !sprite && tries < 1000; ++tries)
      sprite = GetRandomWrongPatterns(target, *fruit);
    fruit->SetUpFruit(sprite);
  }
  ShuffleArray(_fruitsArray);
  for (int i = 0; i < count && i < static_cast<int>(_fruitsArray.size()); ++i) {
    if (!_fruitsArray[i]) continue;
    _fruitsArray[i]->SetUpFruit(GetRightPattern(target));
    // The whole target is stored, not one bit, because the hint looks for fruits whose type equals
    // it.
    _fruitsArray[i]->patternType = target;
  }
}

}  // namespace Spellnook::Gameplay::Potions
