// The crystals and the places they rest on: the chest's places, one colour each, and the plates'
// places, which take any colour.
#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/crystals/CrystalsSignals.h"

namespace Spellnook::Gameplay::Crystals {

class PositionToDrop : public Component {
 public:
  DropObjectColor PositionColor() const { return color; }
  bool OnPlate() const { return color == DropObjectColor::Universal; }
  int LayerOrder() const { return layerOrder; }
  void ResetDropPsition() { isEmpty = _startIsEmpty; }

  bool isEmpty = true;
  DropObjectColor color = DropObjectColor::Universal;
  // Taken by a crystal that comes to rest here.
  int layerOrder = 0;

 private:
  void OnCreate() override { _startIsEmpty = isEmpty; }
  void OnEnable() override;
  void OnDisable() override;

  bool _startIsEmpty = true;

  ENGINE_COMPONENT(PositionToDrop, Component, Fields(isEmpty, color, layerOrder),
                   Operations(ResetDropPsition));
};

// One crystal, and its motions between places. Every motion completes the one before it.
class DragObject : public Component {
 public:
  DropObjectColor color = DropObjectColor::Red;
  Ref<SpriteRenderer> sprite;
  Ref<PositionToDrop> currentDropPosition;

  Ref<PositionToDrop> StartDropPosition() const { return _startDropPosition; }
  bool OnPlate() const { return currentDropPosition && currentDropPosition->OnPlate(); }
  void SetOrder(int order) {
    if (sprite) sprite->SetOrder(order);
  }

  // To the current place, taking its size and turn, all in `time`.
  void MoveToDropPosition(float time, Callback<> onComplete = {});
  // The same, then a little hop on the place.
  void DropDownWithAnimation(float time, Callback<> onComplete = {});
  // Back on the start place at once.
  void ResetDragObject();
  // Whirls round a point under the plates and vanishes.
  void TornadoMove();
  void MoveToPosition(Vec3 position, float time, Callback<> onComplete, Ease ease);
  void KillTween() { _tweenSequence.Kill(true); }
  // Stops the running motion where it is, without what its end would do.
  void StopMove() { _tweenSequence.Kill(); }

  static constexpr float HopHeight = 0.15f;
  static constexpr Vec3 TornadoCentre{0, -1.5f, 0};
  static constexpr float TornadoSeconds = 1.5f, TornadoSpeed = 15;

 private:
  void OnCreate() override;
  void OnDestroy() override { _tweenSequence.Kill(); }
  Sequence StepsToPlace(float time) const;

  Ref<PositionToDrop> _startDropPosition;
  Tween _tweenSequence;

  ENGINE_COMPONENT(DragObject, Component, Fields(color, sprite, currentDropPosition));
};

}  // namespace Spellnook::Gameplay::Crystals
