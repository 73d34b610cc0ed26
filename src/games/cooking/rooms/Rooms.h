// The soup room's pot, bowl and spices, and the ice-cream room's tubs and counters.
#pragma once

#include "engine/tween/Tween.h"
#include "games/cooking/tasks/TaskBridge.h"
#include "kit/common/Counters.h"
#include "kit/rendering/Colors.h"

namespace Cooking {

// Turns each ingredient collected in the pot into the soup's colour, a moment later. A quick
// second ingredient replaces the first, and a reset in between keeps the pot empty.
class SoupContainerVisualization : public Component, public IContainerVisualization {
 public:
  // The engine's yellow: the colour of an empty pot.
  static constexpr Color EmptyPot{1, 0.92156863f, 0.015686275f, 1};

  void SetData(Ref<ColorIdentifierData> data) override { _colorIdentifier = data; }
  void CollectIdentifier(const IObjectIdentifier& identifier) override;
  void ResetVisualization() override;
  void ColorizeSceneObject(Ref<SceneObject> spawned);

 private:
  void OnDestroy() override { _tween.Kill(); }
  void RaiseColor();
  Color CurrentColor() const;

  float _paintActionDelay = 0.5f;
  Event<Color> _orrinColorEvent;
  Ref<ColorIdentifierData> _colorIdentifier;
  // What the ingredient collected last stands for.
  std::optional<std::vector<int>> _objectIdentifier;
  Tween _tween;

  ENGINE_COMPONENT(SoupContainerVisualization, Component,
                   Fields(_paintActionDelay, _orrinColorEvent),
                   Operations(ResetVisualization, ColorizeSceneObject));
};

// Carries the soup's colour to the character being served.
class SoupColorChanger : public Component {
 public:
  void CacheCollider(Ref<Collider> collider) { _characterCollider = collider; }
  void ResetCollider() { _characterCollider = nullptr; }
  void SetCharacterSoupColor();

 private:
  Ref<SpriteRenderer> _soupRenderer;
  Ref<kit::IColorizer> _colorProxy;
  Ref<Collider> _characterCollider;

  ENGINE_COMPONENT(SoupColorChanger, Component, Fields(_soupRenderer),
                   Operations(CacheCollider, ResetCollider, SetCharacterSoupColor));
};

// Lets a spice be scaled, once it is over the pot.
class SoupSpiceScaleAllower : public Component {
 public:
  void SetToScale(Ref<SceneObject> target);

 private:
  ENGINE_COMPONENT(SoupSpiceScaleAllower, Component, Operations(SetToScale));
};

// Shows one of a bucket's states.
class BucketStateChanger : public Component {
 public:
  void SetActiveState(int stateId);

 private:
  std::vector<Ref<SceneObject>> _states;

  ENGINE_COMPONENT(BucketStateChanger, Component, Fields(_states), Operations(SetActiveState));
};

// Adds to the counter that it was pointed at.
class CounterDispatcher : public Component, public kit::IValueSetter<Ref<kit::ICountable>> {
 public:
  void SetValue(Ref<kit::ICountable> countable) override { _countable = countable; }
  void DispatchCountAddValue(int value) {
    if (_countable) _countable->AddValue(value);
  }

 private:
  Ref<kit::ICountable> _countable;

  ENGINE_COMPONENT(CounterDispatcher, Component, Operations(DispatchCountAddValue));
};

// Hands its counter to every object it is given.
class CounterToObjectSetter : public Component, public kit::IValueSetter<Ref<SceneObject>> {
 public:
  void SetValue(Ref<SceneObject> object) override;

 private:
  void OnCreate() override { kit::DefaultToOwn(_countable, *this); }

  Ref<kit::ICountable> _countable;

  ENGINE_COMPONENT(CounterToObjectSetter, Component, Fields(_countable), Operations(SetValue));
};

}  // namespace Cooking
