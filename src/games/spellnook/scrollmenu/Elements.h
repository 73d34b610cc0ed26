// The elements that the child earns and gives the hero. Each is named by its kind followed by its
// value ("FoodPizza"), the key of its saved count.
#pragma once

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Spellnook {

enum class GameType { Potions, Crystals, MagicWand, Food };
enum class PotionColor {
  Universal,
  Orange,
  Blue,
  Yellow,
  MixColor,
  Green,
  Pink,
  Purple,
  Cyan,
  Red
};
enum class MagicWandType { RedWand, Orange, Yellow, Green, Cyan, Blue, Purple, Pink };
enum class FoodName { None, Pizza, Donut, IceCream, Broccoli, Cake, Hamburger, Pepper, CupCake };

class BaseElement;

// An element earned: its saved count grows by the amount.
struct AddElementCountDataSignal : ASignal<std::string, int> {};
// The panel's shown count changes by the amount; with effects on, a new element sparkles.
struct AddToElementCountSignal : ASignal<std::string, int, bool> {};
// A sub-game brings the element it has just awarded to the middle of the row.
struct ElementToCenterSignal : ASignal<std::string> {};
// A sub-game slides the panel in (false) or out of sight (true) over the seconds.
struct HideScrollPanelSignal : ASignal<bool, float> {};
// The cupboard opens the panel, or collapses it.
struct MoveScrollPanelUpSignal : ASignal<> {};
// An element tapped in the panel goes to the hero.
struct SelectElementOnTapSignal : ASignal<Ref<BaseElement>> {};

// One icon of the panel's row, with the digit of its count. Each kind names its value.
class BaseElement : public Component {
 public:
  std::string GetUniqueName() const { return GetGameName() + GetElementName(); }
  std::string GetGameName() const { return std::string(EnumName(_gameType)); }
  std::string GetGameType() const { return GetGameName(); }
  int GetGameID() const { return static_cast<int>(_gameType); }
  virtual std::string GetElementName() const { return {}; }
  virtual int GetElementID() const { return 0; }
  // By game, then by element: -1, 0 or 1.
  int CompareTo(const BaseElement& other) const;
  int ItemCount() const { return _itemCount; }
  // Within 0..9. Taking one away also takes it from the saved count.
  void AddToItemCount(int amount);
  void SetNumbersFromData();
  // One taken away comes back, to the shown and the saved count alike.
  void GiveBackOne();
  Ref<SceneObject> Icon() const { return elementTransform; }
  // Dresses `picture`, which has a sprite renderer, as the icon: its sprite, colour and size, and
  // the icon's layers (a bottle's glass, a wand's star) as children drawn above it in the same way.
  void ShowIconOn(SceneObject& picture) const;

  // A little bounce, as an earned element arrives.
  void Bounce();
  // The new element's sparkles, where it has them.
  void SwitchParticleState(bool on);
  // A glide of the row: `distance` along it, linear after a flick, wrapping round the row's ends
  // as it goes. A glide still on its way ends where it is.
  void DoExtraMove(float distance, float duration, Callback<> onComplete = {},
                   Ease ease = Ease::Linear);
  void StopExtraMove() { _extraMove.Kill(); }

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetNumbers();
  void AddElementCountDataPrefs(std::string uniqueName, int amount);

  Ref<SceneObject> elementTransform;
  GameType _gameType = GameType::Food;
  Ref<SceneObject> _innerCircle, _greyoutSprite;
  Ref<SpriteRenderer> _number;
  Ref<ParticleSystem> particles;
  std::vector<std::shared_ptr<Sprite>> _numbers;
  int _itemCount = 0;
  Tween _effect, _extraMove;
  float _extraMoved = 0;

  ENGINE_COMPONENT(BaseElement, Component,
                   Fields(elementTransform, _gameType, _innerCircle, _greyoutSprite, _number,
                          particles, _numbers));
};

// An element named by the value of its kind's list.
template <class Kind>
class KindElement : public BaseElement {
 public:
  std::string GetElementName() const override { return std::string(EnumName(_elementType)); }
  int GetElementID() const override { return static_cast<int>(_elementType); }

 protected:
  Kind _elementType{};
};

class FoodElement : public KindElement<FoodName> {
  ENGINE_COMPONENT(FoodElement, BaseElement, Fields(_elementType));
};

class MagicWandElement : public KindElement<MagicWandType> {
  ENGINE_COMPONENT(MagicWandElement, BaseElement, Fields(_elementType));
};

class PotionsElement : public KindElement<PotionColor> {
  ENGINE_COMPONENT(PotionsElement, BaseElement, Fields(_elementType));
};

class CrystalElement : public KindElement<PotionColor> {
  ENGINE_COMPONENT(CrystalElement, BaseElement, Fields(_elementType));
};

}  // namespace Spellnook
