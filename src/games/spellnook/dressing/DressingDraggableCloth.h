// The dressing room's clothes, their rows and arrows. The child drags a cloth from its row onto the
// raccoon, or taps it and it flies there; the raccoon judges the drop by its slots. A cloth the
// raccoon takes parks, hidden, on its slot; a refused one flies back into its row. A worn cloth
// can be taken off again: let go beside the raccoon it shrinks away and rejoins its row, and the
// raccoon wears its default of that kind.
//
// One cloth moves at a time: the room's moving-cloth record is the lock, and only the moving cloth,
// with the finger that took it, steps or ends a drag.
#pragma once

#include "engine/curves/Curve.h"
#include "engine/physics/touch/Gestures.h"
#include "games/spellnook/dressing/DressingTypes.h"
#include "kit/dressing/DraggableClothCore.h"

namespace Spellnook {

class DressingScroll;

// Whether the raccoon likes a cloth. `None` draws one, once, for the life of the component.
class DressingClothEmotion : public Component {
 public:
  EmotionType GetRandomEmotion();

 private:
  EmotionType _defaultEmotion = EmotionType::None;

  ENGINE_COMPONENT(DressingClothEmotion, Component, Fields(_defaultEmotion));
};

class DressingDraggableCloth : public kit::DraggableClothCore {
 public:
  static constexpr float FlySeconds = 0.5f;
  static constexpr float ReturnSeconds = 0.5f;
  static constexpr float HintSeconds = 5;

  ClothName clothName() const { return _clothName; }
  ClothType clothType() const { return _clothType; }
  DressingScroll* CurrentScroll() const { return _currentScroll.Get(); }
  // Some cloth is being dragged by a finger, as opposed to flying after a tap.
  static bool IsDragging() { return _isDragging; }

  void Initialize();
  // Draws the emotion always; with no sad ones left to give, the cloth is happy regardless.
  void SetEmotion(int sadObjectsNumber);
  void SetCurrentScroll(DressingScroll& scroll) { _currentScroll = &scroll; }
  void ToggleCollider(bool state);
  void EnableCollider() { ToggleCollider(true); }
  void DisableCollider() { ToggleCollider(false); }
  void DisableColliderNotApplied() {
    if (!wasApplied) DisableCollider();
  }
  void ToggleVisibleObject(bool state);
  void ResetObject();
  // Onto the raccoon's slot of its kind, hidden, at once.
  void WearOnSlot();

  bool wasApplied = false;
  EmotionType emotionType = EmotionType::None;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  DressingEvents& Hub();
  bool IsMoving() const;
  bool IsMine(const Gesture& gesture) const { return gesture.pickedObject.Get() == &Object(); }

  void OnDragStart(Gesture& gesture);
  void OnDrag(Gesture& gesture);
  void OnDragEnd(Gesture& gesture);
  void OnTap(Gesture& gesture);
  void OnCancel(Gesture& gesture);
  void HandleDragEnd();
  void EndTapFlight();
  void HideObjectOnSuccess();
  void FailObject();
  void ReturnObject();
  void ShrinkAway();
  void DestroyAppliedInOtherScene();

  ClothName _clothName = ClothName::None;
  ClothType _clothType = ClothType::None;
  Vec3 _touchOffset{0, 1, 0};

  Ref<DressingScroll> _currentScroll;
  static inline bool _isDragging = false;
  Ref<Collider> _collider;
  Ref<DressingClothEmotion> _emotion;
  Ref<DressingEvents> _events;
  bool _subscribed = false;

  ENGINE_COMPONENT(DressingDraggableCloth, kit::DraggableClothCore,
                   Fields(_clothName, _clothType, _touchOffset),
                   Operations(EnableCollider, DisableCollider, ResetObject));
};

// A row's two arrows.
class DressingButtons : public kit::ClothRowButtonsOf<DressingEvents> {
  ENGINE_COMPONENT(DressingButtons, kit::ClothRowButtonsOf<DressingEvents>);
};

// A row of one kind of clothes, a ring of which `onSceneCount` are seen and can be taken. Arrows
// step it; taking a side cloth re-centres it; putting a cloth on closes its gap and brings back
// the cloth worn before.
class DressingScroll : public Component {
 public:
  void MoveObjectsOnClick(bool isDirectionRight);
  void AddObjectToScroll(Ref<DressingDraggableCloth> cloth) { _ring.objects.push_back(cloth); }
  void MoveObjects(bool isDirectionRight, float duration, int numberOfObjects, int heldIndex);

  const std::vector<Ref<DressingDraggableCloth>>& Objects() const { return _ring.objects; }
  Ref<DressingDraggableCloth> SelectedObject() const { return _ring.selectedObject; }
  Ref<DressingDraggableCloth> LeftObject() const { return _ring.leftBorderObject; }
  Ref<DressingDraggableCloth> AppliedObject() const { return _appliedObject; }
  ClothType ObjectsType() const { return _objectsType; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  DressingEvents& Hub();

  void InitScroll();
  void MoveObjectsOnDrag();
  void MoveObjectsOnDropSuccess();
  void ReplaceAppliedObject();
  void ResetAppliedObject();
  void EnableColliderVisibleObjects();
  void EnableAppliedObjects();

  int _onSceneCount = 3;
  ClothType _objectsType = ClothType::None;
  float _positionOffsetX = 5;
  float _scrollDuration = 0.3f;
  Curve _scrollCurve = Curve::Eased(0, 1, Ease::InOutSine);
  int _sadObjectsNumber = 3;
  std::vector<Ref<DressingDraggableCloth>> _objects;

  kit::ClothRing<DressingDraggableCloth> _ring;
  Ref<DressingDraggableCloth> _appliedObject;
  Ref<DressingButtons> _controlButtons;
  Ref<DressingEvents> _events;

  ENGINE_COMPONENT(DressingScroll, Component,
                   Fields((_onSceneCount, AtLeast(1)), _objectsType, _positionOffsetX,
                          (_scrollDuration, AtLeast(0)), _scrollCurve,
                          (_sadObjectsNumber, AtLeast(0)), _objects),
                   Operations(MoveObjectsOnClick));
};

}  // namespace Spellnook
