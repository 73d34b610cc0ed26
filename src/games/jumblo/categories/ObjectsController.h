#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "games/jumblo/categories/MoveTransport.h"
#include "games/jumblo/drag/DraggablePiece.h"
#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

class MoveCloud;
class ObjectsController;

// A figure of a category, which dances in its own way when the game is won.
class EndingTween : public Component {
 public:
  enum class TypeEndTween { Jump, Swing, ForGuitars, Vegetables, Wear };

  Ref<Animator> GetAnimator();
  // With `switcher` false it goes back to rest, but for vegetables, which stay in their pot.
  void FinalAnimation(bool switcher, float delay);

 private:
  TypeEndTween typeEndFinalTween = TypeEndTween::Jump;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(EndingTween, Component, Fields(typeEndFinalTween));
};

// The vehicles that drive and sail about behind the game.
class AnimateEnabledObjects : public Component {
 public:
  void TakeInitialPositions();
  void MoveObjects();
  void ResetTweenPositions();

 private:
  std::vector<Ref<MoveTransport>> moveTransports;
  std::vector<Vec2> _initalPositions;

  ENGINE_COMPONENT(AnimateEnabledObjects, Component, Fields(moveTransports),
                   Operations(MoveObjects, ResetTweenPositions));
};

// A thing that appears in the circle, for the child to drag to the side it belongs to.
class DraggableObject : public DraggablePiece {
 public:
  using DragSide = DragController::DragSide;

  void SetObjectController(Ref<ObjectsController> controller);
  void ActivateObject(bool isFirst);
  void PasteObject(Vec2 finger);
  // Only a mistake sounds: a touch that the system took away is none.
  void ReturnAction(bool isMistake = true);
  void Animate(bool switcher);
  void PasteCompleteAction();
  void Reset();
  Vec3 Destination() const override { return _fixedPosition->Position(); }

 private:
  std::string ZoneName() const override { return EnumName(_dragSide); }
  void OnPickedUp() override;
  void OnPasted(Vec2 finger) override { PasteObject(finger); }
  void OnMissed(bool cancelled) override { ReturnAction(!cancelled); }
  void TakeProperties();

  static constexpr int ShownOrder = 50;
  static constexpr float SortBackDelay = 0.15f;

  Ref<SceneObject> _fixedPosition;
  float _scaleInSelector = 1.5f;
  DragSide _dragSide = DragSide::Left;
  PasteTweenType _pasteTweenType = PasteTweenType::Move;

  Vec3 _onChoosingScale, _initialScale, _draggingScale, _showingScale;
  Ref<SceneObject> _child;
  Vec3 _childOffsetPosition;
  int _initialSortingOrder = 0;
  Ref<Animator> _positionAnimator;
  bool _isTransport = false;
  Ref<MoveTransport> _moveTransport;
  Ref<ObjectsController> _objectsController;

  ENGINE_COMPONENT(DraggableObject, DraggablePiece,
                   Fields(_fixedPosition, _scaleInSelector, _dragSide, _pasteTweenType));
};

// The categories game: one thing at a time, each to its side, until none is left.
class ObjectsController : public SceneController {
 public:
  void TakeComponentProperties() override;
  void PlayScene() override;
  void ResetScene() override;

  void GiveNewObject(bool playSound);
  void EndingTween();

  Event<> GameCompleted;

 private:
  void GenerateObject();

  static constexpr float EndingDelay = 0.5f, CompletionDelay = 4, FigureStep = 0.1f;

  bool _isFixedFinalObject = false;
  Ref<AnimateEnabledObjects> _animateEnabledObjects;
  Ref<MoveCloud> _moveCloud;
  Ref<SceneObject> _draggableObjects;

  std::vector<Ref<DraggableObject>> _arrayObjects, _listObjects;
  std::vector<Ref<class EndingTween>> _endTweens;
  bool _isTransport = false;

  ENGINE_COMPONENT(ObjectsController, SceneController,
                   Fields(_isFixedFinalObject, _animateEnabledObjects, _moveCloud,
                          _draggableObjects, GameCompleted),
                   Operations(EndingTween));
};

// The circle in the middle, in which each thing appears.
class AnimateCircle : public Component {
 public:
  static inline Ref<AnimateCircle> instance;

  void StartAnimate();
  void StopAnimate() { _animCircle->SetTrigger("Hide"); }

 private:
  void OnCreate() override;

  Ref<Animator> _animCircle;

  ENGINE_COMPONENT(AnimateCircle, Component, Operations(StartAnimate, StopAnimate));
};

// The categories game's tune and its sounds. The picture that is played brings its own.
class CategorySoundsController : public Component {
 public:
  static inline Ref<CategorySoundsController> instance;

  void ChangeMusic(std::shared_ptr<AudioClip> clip);

  Ref<AudioSource> backGround, rightSound, wrongSound, lastSound;

 private:
  void OnCreate() override { instance = this; }

  ENGINE_COMPONENT(CategorySoundsController, Component,
                   Fields(backGround, rightSound, wrongSound, lastSound), Operations(ChangeMusic));
};

}  // namespace Jumblo
