// The potions' table under the child's finger: a fruit dragged into the cauldron's opening, or
// tapped, goes in; one let go elsewhere goes back. It also picks the round's fruit set and asks for
// a hint when the child hesitates.
#pragma once

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "games/spellnook/potions/PotionsFruit.h"
#include "ui/screens/ScreenConfiguration.h"

namespace Spellnook::Gameplay::Potions {

class PotionsFruitDrag : public Component {
 public:
  // The nearest fruit outside the cauldron within the pick radius, measured from the point at the
  // camera's depth; an earlier one wins a tie.
  Ref<PotionsFruit> GetNearestFruit(Vec2 screenPosition) const;
  void ShowHintWithoutDelay();
  Ref<PotionsFruitSetter> CurrentSet() const { return _currentFruitSetter; }

  Event<> FruitsPickUp, FruitsMoveBack;

  static constexpr int SetsToDrawFrom = 5;
  static constexpr float HintSeconds = 4, MoveBackSeconds = 0.5f;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { Unsubscribe(); }
  void OnPause(bool paused) override;
  void Subscribe();
  void Unsubscribe();

  bool IsOwn(const Gesture& gesture) const { return gesture.pickedObject == &Object(); }
  void On_Drag_start(Gesture& gesture);
  void On_Drag(Gesture& gesture);
  void On_Drag_End(Gesture& gesture);
  void OnCancel(Gesture& gesture);
  void DropFruitOnTap(Gesture& gesture);
  void SelectFruitSetter();
  void IsDragEnabled(bool enabled) { _dragEnabled = enabled; }
  void GetTargetPatternAndAmount(PatternType pattern, int count);
  void SendResetSignal();
  void EndDrag(const Gesture& gesture);
  void UpdatePosition(Vec3 touch);
  void DropFruit(Vec3 carriedTo);
  void ShowTutorial();
  Task<> WaitAndShowTutorial();
  Ref<PotionsFruit> HintFruit() const;
  Vec3 TouchWorldPoint(Vec2 screenPosition) const;

  static constexpr int DraggedOrder = 100;
  static constexpr int NoFinger = -100;

  ScreenInternalID _potionsScreen;
  int _fingerIndex = 0;
  bool _dragEnabled = false, _isPaused = false, _isDragging = false;
  int _fruitSetterRandomIndex = 0;
  std::vector<Ref<PotionsFruitSetter>> _fruitSettersArray;
  Ref<PotionsFruitSetter> _currentFruitSetter;
  PatternType targetPattern = PatternType::nothing;
  Ref<PotionsFruit> _currentFruit;
  Vec3 _deltaPosition{};
  Ref<Camera> mainCamera;
  float _fruitSelectRadius = 5;
  Ref<Collider> _cauldronCollider;
  Vec3 _touchOffset{0, 1, 0};
  float _dragSpeedCoefficient = 10;
  Task<> _hintRoutine;

  ENGINE_COMPONENT(PotionsFruitDrag, Component,
                   Fields(_potionsScreen, _fruitSettersArray, (_fruitSelectRadius, AtLeast(0)),
                          _cauldronCollider, _touchOffset, _dragSpeedCoefficient, FruitsPickUp,
                          FruitsMoveBack),
                   Operations(ShowHintWithoutDelay));
};

}  // namespace Spellnook::Gameplay::Potions
