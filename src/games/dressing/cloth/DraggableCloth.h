// A cloth in one of the scrolls: the child drags it onto the hero, or taps it and it flies there.
// A cloth the hero accepts parks, hidden, on the hero's slot while the hero shows its own cloth
// object of that name; a refused one goes back into its scroll. Dragged off the hero and let go
// elsewhere, it falls away and rejoins the end of its scroll.
//
// One cloth moves at a time: the hub's moving-cloth record is the lock, and only the moving cloth,
// with the finger that took it, steps or ends a drag.
#pragma once

#include "engine/physics/touch/Gestures.h"
#include "games/dressing/model/Clothes.h"
#include "kit/dressing/DraggableClothCore.h"

namespace Dressing {

class DressingEvents;
class DressingScroll;

// Chooses which of the cloth's two shapes takes the finger: its picture's in the scroll, or the
// worn cloth's on the hero.
class DraggableClothMainColliderChanger : public Component {
 public:
  Ref<Collider> MainCollider() const { return _mainCollider; }
  void ClothOnHero() {
    _mainCollider = _onHeroCollider;
    RefreshColliders();
  }
  void ClothInShelf() {
    _mainCollider = _inShelfCollider;
    RefreshColliders();
  }
  void RefreshColliders();

 private:
  void OnCreate() override { _mainCollider = _inShelfCollider; }

  Ref<Collider> _mainCollider, _inShelfCollider, _onHeroCollider;

  ENGINE_COMPONENT(DraggableClothMainColliderChanger, Component,
                   Fields(_inShelfCollider, _onHeroCollider),
                   Operations(ClothOnHero, ClothInShelf));
};

// Whether the hero likes a cloth. `None` draws one, once, for the life of the component.
class DressingClothEmotion : public Component {
 public:
  EmotionType GetRandomEmotion();

 private:
  EmotionType _defaultEmotion = EmotionType::None;

  ENGINE_COMPONENT(DressingClothEmotion, Component, Fields(_defaultEmotion));
};

// A note for whoever lays out a cloth: which collider to outline, in what colour, filled or not,
// when a scene is looked at with its shapes drawn. The game itself draws nothing of it.
class DrawBoxCollider : public Component {
 private:
  Ref<Collider> _collider;
  Color _gizmosColor = Color::White;
  bool _canShowGizmos = false;
  bool _isFilled = false;

  ENGINE_COMPONENT(DrawBoxCollider, Component,
                   Fields(_collider, _gizmosColor, _canShowGizmos, _isFilled));
};

class DraggableCloth : public kit::DraggableClothCore, public GestureHandler {
 public:
  ClothName GetClothName() const { return _clothName; }
  ClothType GetClothType() const { return _clothType; }
  DraggableClothMainColliderChanger& MainCollider() const { return *_mainCollider; }
  DressingScroll* CurrentScroll() const { return _currentScroll.Get(); }
  // Whether some cloth is being dragged, as opposed to flying after a tap.
  static bool IsDragging() { return _isDragging; }

  void ChangeScaleToDrag() { ChangeScale(_draggingScale, false); }
  void ToggleCollider(bool newState);
  void EnableCollider() { ToggleCollider(true); }
  void DisableCollider() { ToggleCollider(false); }
  void ToggleVisibleObject(bool newState);
  void SetCurrentScroll(DressingScroll& scroll);

  void Initialize();
  // Draws the emotion always; with no sad ones left to give, the cloth is happy regardless.
  void SetEmotion(int sadObjectsNumber);
  void ResetObject();

  bool WasApplied = false;
  EmotionType Emotion = EmotionType::None;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnGesture(GestureType type, const Gesture& gesture) override;
  DressingEvents& Hub();

  void StartDrag(const Gesture& gesture);
  void StepDrag(const Gesture& gesture);
  void EndDrag();
  void Tap();
  void EndTapFlight();
  void HideObjectOnSuccess();
  void FailObject();
  void ReturnObject();
  void DropObject();
  void DestroyAppliedInOtherScene();
  bool IsMoving() const;

  static constexpr float FlySeconds = 0.5f;
  static constexpr float ReturnSeconds = 0.5f;

  ClothName _clothName = ClothName::None;
  ClothType _clothType = ClothType::None;
  Ref<Collider> _lockCollider;
  Ref<DraggableClothMainColliderChanger> _mainCollider;
  Vec3 _dragOffset{0, 0.25f, 0};
  Vec3 _dropLocalOffset{0, -18, 0};
  float _dropDuration = 1;

  Ref<DressingScroll> _currentScroll;
  static inline bool _isDragging = false;
  Ref<DressingClothEmotion> _dressingClothEmotion;
  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(DraggableCloth, kit::DraggableClothCore,
                   Fields(_clothName, _clothType, _lockCollider, _mainCollider, _dragOffset,
                          _dropLocalOffset, (_dropDuration, AtLeast(0))),
                   Operations(EnableCollider, DisableCollider, ResetObject));
};

}  // namespace Dressing
