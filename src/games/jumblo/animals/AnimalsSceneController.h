#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "games/jumblo/categories/MoveTransport.h"
#include "games/jumblo/drag/DraggablePiece.h"
#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

class AnimalsSceneController;

// Where an animal lives on screens that are nearly square.
class ChangePosOnNarrowScreen : public Component {
 public:
  Vec2 replacePosition;

 private:
  ENGINE_COMPONENT(ChangePosOnNarrowScreen, Component, Fields(replacePosition));
};

// An animal to bring home to its place in the picture. Flying ones take off once they are home.
class DragAnimal : public DraggablePiece {
 public:
  using SideAnimal = DragController::SideAnimal;

  void SetObjectController(Ref<AnimalsSceneController> controller);
  // Shows it at home for a moment, then calls back.
  void ShowAnimalPreview(Callback<> onComplete);
  void ActivateObjectToDrag(Vec3 position, bool isFirst);
  void PasteObject();
  void Return();
  Vec3 Destination() const override;

  bool IsPasted = false;
  bool IsReturned = false;
  const std::vector<std::shared_ptr<AudioClip>>& AnimalsClips() const { return _animalsClips; }

 private:
  std::string ZoneName() const override { return EnumName(_side); }
  void OnPickedUp() override;
  void OnPasted(Vec2) override { PasteObject(); }
  void OnMissed(bool) override { Return(); }
  void TakeProperties();
  void PlayFromRandomPoint(const char* state);

  static constexpr float GrowSeconds = 0.2f, DragScale = 1.2f, CircleOrder = 50;
  static constexpr float NarrowAspect = 1.4f;

  SideAnimal _side = SideAnimal::Middle;
  std::vector<std::shared_ptr<AudioClip>> _animalsClips;
  float _onChooseScaleFactor = 1;
  bool _isFly = false;
  bool _isChangePosition = false;
  // The outline of its place, which a flying one leaves bare once it takes off from home.
  Ref<SceneObject> _home;

  Vec3 _targetPosition, _startAngle, _startScale, _onChooseScale, _biggerScale, _startPosition;
  Ref<AudioSource> _playSource;
  int _initialSortOrder = 0;
  // The preview switches the collider off, so the template's own state is kept here.
  bool _templateColliderOn = true;
  Ref<Animator> _animator;
  Ref<MoveTransport> _moveOutAnimal;
  Ref<AnimalsSceneController> _controller;

  ENGINE_COMPONENT(DragAnimal, DraggablePiece,
                   Fields(_side, _animalsClips, _onChooseScaleFactor, _isFly, _isChangePosition,
                          _home));
};

struct StackAnimals {
  Ref<SceneObject> animalsContainer;
  std::vector<Ref<DragAnimal>> ListAnimalsStack;
  std::vector<Ref<DragAnimal>> DragAnimals;

  ENGINE_RECORD(StackAnimals, Fields(animalsContainer));
};

// The animals game: all show themselves at home and hide, then come back one of each group at a
// time, for the child to bring home.
class AnimalsSceneController : public SceneController {
 public:
  void TakeComponentProperties() override;
  void PlayScene() override;
  void ResetScene() override;
  void PastedObjects();

  Event<> GameCompleted;

 private:
  void PreviewEnded(int group);
  void BeginRounds();
  void FillRound();
  void ShowRound();

  static constexpr float RacconEnableDelayDuration = 2, HeroesShowDelayDuration = 0.6f;
  static constexpr int MinAnimalsInQueue = 2;

  std::vector<StackAnimals> _stackAnimals;
  std::shared_ptr<AudioClip> _music;
  bool _useCloud = false;

  std::vector<Ref<DragAnimal>> _listAnimals;
  std::vector<int> _previewsLeft;
  bool _isInitialized = false;
  int _pastedObjects = 0;

  ENGINE_COMPONENT(AnimalsSceneController, SceneController,
                   Fields(_stackAnimals, _music, _useCloud, GameCompleted),
                   Operations(PastedObjects));
};

// The circles on which the animals wait, one for each group, and where they stand.
class PositionSpawnObjects : public Component {
 public:
  static inline Ref<PositionSpawnObjects> instance;

  void StartAnimate() { PlayAll("IdleCircle"); }
  void StopAnimate();
  void HideCircles() { PlayAll("Hide"); }
  const std::vector<Ref<Animator>>& Circles() const { return animateCircles; }

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }
  void OnFirstFrame() override;
  void PlayAll(const char* state);

  std::vector<Ref<Animator>> animateCircles;
  Ref<SceneObject> point;

  ENGINE_COMPONENT(PositionSpawnObjects, Component, Fields(animateCircles, point),
                   Operations(StartAnimate, StopAnimate, HideCircles));
};

// The animals scene's tune, and an animal's call now and then.
class AnimalsSoundController : public Component {
 public:
  static inline Ref<AnimalsSoundController> instance;

  void PlayMusic(std::shared_ptr<AudioClip> clip);
  void ChangeMusic(std::shared_ptr<AudioClip> clip);
  // One call every so often, for as long as the scene lasts; a second start replaces the first.
  void PlaySoundWithDelay();
  void ShuffleSoundArray() { Random::Shuffle(audioSources); }
  void PlayRandomSound(std::shared_ptr<AudioClip> clip);

  std::vector<std::shared_ptr<AudioClip>> audioSources;

 private:
  void OnCreate() override { instance = this; }
  Tween FadeMusic(float volume);

  static constexpr float SoundFadeEnableValue = 1, SoundRepeatDuration = 8,
                         SoundFadeDuration = 0.3f;

  Ref<AudioSource> randomSourcePlay, music;
  Tween _fade;

  ENGINE_COMPONENT(AnimalsSoundController, Component, Fields(randomSourcePlay, music),
                   Operations(PlaySoundWithDelay, ShuffleSoundArray));
};

}  // namespace Jumblo
