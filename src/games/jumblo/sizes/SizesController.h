#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/jumblo/drag/DraggablePiece.h"
#include "games/jumblo/scene/MusicController.h"
#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

class SizesController;

// Sets a trigger of an animator elsewhere in the picture, as a piece lands.
class SetAnimationTrigger : public Component {
 public:
  void SetTrigger() { animator->SetTrigger(animatorTrigger); }

 private:
  Ref<Animator> animator;
  std::string animatorTrigger;

  ENGINE_COMPONENT(SetAnimationTrigger, Component, Fields(animator, animatorTrigger),
                   Operations(SetTrigger));
};

// One thing of a set, which the child puts in its place by size.
class DragObjectSize : public DraggablePiece {
 public:
  using PositionPaste = DragController::PositionPaste;

  void SetObjectController(Ref<SizesController> controller);
  // Shows it at a spawn point. Its collider stays as the template has it in the first round of a
  // visit, so that the scene decides when the first drag may begin.
  void ActivateObject(Vec3 position, bool isFirst);
  void PasteObject();
  // Only a mistake sounds: a touch that the system took away is none.
  void ReturnObject(bool isMistake = true);
  Vec3 Destination() const override { return _targetPosition; }

 private:
  std::string ZoneName() const override;
  void OnPickedUp() override;
  void OnPasted(Vec2) override { PasteObject(); }
  void OnMissed(bool cancelled) override { ReturnObject(!cancelled); }
  void TakeProperties();
  void ShowAtSpawn();

  PositionPaste _positionPaste = PositionPaste::First;
  PasteTweenType _pasteTweenType = PasteTweenType::Move;
  // Its scale and z rotation while it waits.
  float _magnificationFactor = 1;
  float _previewAngle = 0;
  bool _needDisableAnimator = false;

  Vec3 _targetPosition, _startScale, _startAngle;
  int _initialSortOrder = 0;
  Vec3 _startSpawnPosition;
  Ref<SizesController> _sizesController;
  Ref<Animator> _animator;
  Ref<SetAnimationTrigger> _animateTarget;
  Ref<SpriteRenderer> _sprite;
  Ref<AudioSource> _pasteSound;

  ENGINE_COMPONENT(DragObjectSize, DraggablePiece,
                   Fields(_positionPaste, _pasteTweenType, _magnificationFactor, _previewAngle,
                          _needDisableAnimator));
};

struct StackSize {
  std::vector<Ref<DragObjectSize>> _objectSize;

  ENGINE_RECORD(StackSize, Fields(_objectSize));
};

// The sizes game: three things a round, each to its place by size, set after set.
class SizesController : public SceneController {
 public:
  void TakeComponentProperties() override;
  void PlayScene() override;
  void ResetScene() override;

  // A piece has landed.
  void PastedObjects();
  // A piece has been picked up.
  void CheckFlowerObjectAnimating();

  Event<> GameCompleted;

 private:
  void FillList();
  void ShowRound();

  static constexpr int PiecesPerRound = 3;
  static constexpr float NarrowAspect = 1.4f;

  std::vector<StackSize> _stackSize;
  std::vector<Ref<SceneObject>> _spawnPosition;
  bool _useClouds = true;
  // The set before last fades away when the next but one begins.
  bool _useHide = false;
  float _delayBeforeShowRaccoon = 1;
  std::vector<float> _spawnPositionXOnNarrowScreen;
  std::shared_ptr<AudioClip> _sceneMusic, _finalSound;
  std::vector<Ref<Animator>> _animatorsToRebind;

  Ref<Animator> _finalScene;
  std::vector<Ref<DragObjectSize>> _listObjects, _previousObjects;
  int _currentStack = 0;
  int _pastedObjects = 0;

  ENGINE_COMPONENT(SizesController, SceneController,
                   Fields(_stackSize, _spawnPosition, _useClouds, _useHide,
                          (_delayBeforeShowRaccoon, AtLeast(0)), _spawnPositionXOnNarrowScreen,
                          _sceneMusic, _finalSound, _animatorsToRebind, GameCompleted),
                   Operations(PastedObjects));
};

// The sizes scene's tune, its fanfare and its gentle "not there".
class SizesSoundsController : public MusicController {
 public:
  static inline Ref<SizesSoundsController> instance;

  SizesSoundsController() : MusicController(MusicVolume) {}

  void PlayMusic(std::shared_ptr<AudioClip> clip);
  void StopFinalSound();
  void PlayFinalSound(std::shared_ptr<AudioClip> clip);
  void PlayWrongSound() { wrong->Play(); }

 private:
  void OnCreate() override { instance = this; }

  static constexpr float MusicVolume = 0.85f, FinalFadeSeconds = 0.5f;

  Ref<AudioSource> final, wrong;
  Tween _finalFade;

  ENGINE_COMPONENT(SizesSoundsController, MusicController, Fields(final, wrong),
                   Operations(PlayWrongSound, StopFinalSound));
};

}  // namespace Jumblo
