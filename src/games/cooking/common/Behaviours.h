// The kitchen's small general pieces: a stack that bounces piece after piece, the first matching
// collider under an object, relays that call once, hold an object, play a sound by index, switch a
// trigger or move by tween, and the changers that tint sprites and particles.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "kit/actions/Actions.h"
#include "kit/audio/SoundPlayer.h"
#include "kit/audio/Sounds.h"
#include "kit/events/PhysicsHelpers.h"
#include "kit/events/TypedEvents.h"
#include "kit/rendering/Colors.h"
#include "kit/tasks/TaskInterfaces.h"
#include "kit/transform/Scaling.h"

namespace Cooking {

using VezodOdod::TaskBasedGameplayFramework::IdentifiersData;
using VezodOdod::TaskBasedGameplayFramework::IObjectIdentifier;

class ScalingBehaviourData : public ConfigAsset {
 public:
  int Loops() const { return _loops; }
  // Seconds between one piece's bounce and the next one's.
  float OncePieceScaleDuration() const { return _oncePieceScaleDuration; }
  int MinPiecesInStackForScaling() const { return _minPiecesInStackForScaling; }

 private:
  int _loops = 1;
  float _oncePieceScaleDuration = 0.1f;
  int _minPiecesInStackForScaling = 3;

  ENGINE_TYPE(ScalingBehaviourData, ConfigAsset,
              Fields((_loops, AtLeast(0)), (_oncePieceScaleDuration, AtLeast(0)),
                     _minPiecesInStackForScaling));
};

// Bounces a stack's pieces one after another, from the top down, pass after pass, each pass
// ending a piece higher.
class SequencedDelayedAnimationPlayer : public Component,
                                        public kit::IValueSetter<Ref<SceneObject>>,
                                        public kit::IResettableBehaviour {
 public:
  void SetValue(Ref<SceneObject> piece) override;
  void BeginScale();
  // Stops the run under way and puts every piece back to its size; the next begin runs again.
  void EndScaling();
  void ResetToDefault() override { _scaleBehavioursPool.clear(); }
  bool IsScaling() const { return _scalingStarted; }

 private:
  Task<> Scale(std::shared_ptr<CancellationSource> source);

  kit::Config<ScalingBehaviourData> _scaleData;
  // In the order the pieces came.
  std::vector<Ref<kit::ISmoothScalingBehaviour>> _scaleBehavioursPool;
  bool _scalingStarted = false;
  std::shared_ptr<CancellationSource> _tokenSource;

  ENGINE_COMPONENT(SequencedDelayedAnimationPlayer, Component, Fields(_scaleData),
                   Operations(SetValue, BeginScale, EndScaling, ResetToDefault));
};

struct EventColliderData {
  IdentifiersData _identifiersData;
  kit::OrrinCollider2DEvent _orrinCollider2DEvent;

  const IdentifiersData& Identifiers() const { return _identifiersData; }
  const kit::OrrinCollider2DEvent& Collider2DEvent() const { return _orrinCollider2DEvent; }

  ENGINE_RECORD(EventColliderData, Fields((_identifiersData, "identifiersData"),
                                          (_orrinCollider2DEvent, "orrinCollider2DEvent")));
};

// Raises the event of the first collider under it that has one, or else its default event.
class EventDispatchByCapturedColliders : public Component {
 public:
  virtual void DispatchEventByCollider();

 protected:
  std::vector<Ref<Collider>> GetCastedColliders();
  // None for a collider of no identifiers or none that match.
  const EventColliderData* GetEventColliderData(const Ref<Collider>& collider) const;
  void InvokeDefaultEvent() { _defaultEvent(); }

 private:
  Ref<kit::IRayCastTrigger> _rayCastTrigger;
  std::vector<EventColliderData> _eventCollidersData;
  Event<> _defaultEvent;

  ENGINE_COMPONENT(EventDispatchByCapturedColliders, Component,
                   Fields(_rayCastTrigger, _eventCollidersData, _defaultEvent),
                   Operations(DispatchEventByCollider));
};

// Acts the first time only, for good.
class CallActionOnce : public Component, public kit::IAction {
 public:
  void DoAction() override;

 private:
  Event<> _actionInvoked;
  bool _isCalled = false;

  ENGINE_COMPONENT(CallActionOnce, Component, Fields(_actionInvoked), Operations(DoAction));
};

class SceneObjectHolder : public Component, public kit::IValueSetter<Ref<SceneObject>> {
 public:
  void SetValue(Ref<SceneObject> object) override { _currentSceneObject = object; }
  void DispatchSceneObject() { _sceneObjectInvoked(_currentSceneObject); }

 private:
  Event<Ref<SceneObject>> _sceneObjectInvoked;
  Ref<SceneObject> _currentSceneObject;

  ENGINE_COMPONENT(SceneObjectHolder, Component, Fields(_sceneObjectInvoked),
                   Operations(SetValue, DispatchSceneObject));
};

// Plays one of its sounds by index; an index out of range plays nothing.
class SoundItemPlayer : public Component {
 public:
  void PlayAtIndex(int index);
  void PlayOneShotAtIndex(int index);
  void PlayRandomAtIndex(int index);

 private:
  Ref<kit::SoundPlayer> _soundPlayer;
  std::vector<Ref<kit::SoundItem>> _soundItems;
  std::vector<Ref<kit::RandomSoundItem>> _randomSoundItems;

  ENGINE_COMPONENT(SoundItemPlayer, Component, Fields(_soundPlayer, _soundItems, _randomSoundItems),
                   Operations(PlayAtIndex, PlayOneShotAtIndex, PlayRandomAtIndex));
};

class TriggerStateToggler : public Component, public kit::IValueSetter<bool> {
 public:
  void SetValue(bool value) override;

 private:
  Ref<Collider> _currentCollider;

  ENGINE_COMPONENT(TriggerStateToggler, Component, Fields(_currentCollider), Operations(SetValue));
};

// Moves its target to a point, in the plane; a new move stops the one under way.
class TweenMover : public Component, public kit::IPositionSetter {
 public:
  void SetPosition(Vec2 target) override;

 private:
  void OnDestroy() override { _moveTween.Kill(); }

  Ref<SceneObject> _target;
  float _duration = 0.5f;
  bool _local = false;
  Event<> _completed, _moveStarted;
  Tween _moveTween;

  ENGINE_COMPONENT(TweenMover, Component,
                   Fields(_target, _duration, _local, _completed, _moveStarted),
                   Operations(SetPosition));
};

using OrrinColorEvent = Event<Color>;

class ColorizersModifier : public Component {
 public:
  void ChangeColors(Color color);

 private:
  std::vector<Ref<kit::IColorizer>> _colorizers;

  ENGINE_COMPONENT(ColorizersModifier, Component, Fields(_colorizers), Operations(ChangeColors));
};

// Never the same colour twice in a row, as long as it has another.
class NonRepeatableColorData : public ConfigAsset, public kit::IColorData {
 public:
  Color GetValue() override;

 private:
  std::vector<Color> _colors;
  Color _lastColor{0, 0, 0, 0};

  ENGINE_TYPE(NonRepeatableColorData, ConfigAsset, Fields(_colors));
};

// The colour that its particles are born with.
class ParticleSystemColorSetter : public Component, public kit::IColorizer {
 public:
  Color GetColor() override;
  void SetColor(Color color) override;

 private:
  void OnCreate() override { kit::DefaultToOwn(_particleSystem, *this); }

  Ref<ParticleSystem> _particleSystem;

  ENGINE_COMPONENT(ParticleSystemColorSetter, Component, Fields(_particleSystem),
                   Operations(SetColor));
};

// Fades its sprites together to a colour; the colour it tells is the one it fades to.
class SmoothSpritesColorChanger : public Component, public kit::IColorizer {
 public:
  Color GetColor() override { return _currentColor; }
  void SetColor(Color color) override;

 private:
  void OnDestroy() override { _sequence.Kill(); }

  std::vector<Ref<SpriteRenderer>> _sprite;
  float _duration = 1;
  Color _currentColor{1, 1, 1, 1};
  Tween _sequence;

  ENGINE_COMPONENT(SmoothSpritesColorChanger, Component, Fields(_sprite, _duration),
                   Operations(SetColor));
};

}  // namespace Cooking
