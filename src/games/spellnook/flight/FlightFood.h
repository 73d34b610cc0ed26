// The food that the hero collects on the broom flight: groups of the chosen food on the track
// pieces, collected whole when the hero flies into them, each food shrinking away with a burst.
#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/spellnook/flight/FlightEvents.h"

namespace Spellnook::Gameplay::FlightOnBroom {

class CollectibleFood : public Component, FlightPart {
 public:
  void InitObject();
  void SaveObjectProperties();
  void ResetObjectProperties();
  void ChangeItemSprite();
  bool CheckToInit();
  void AnimateObject();
  void KillObjectTween();
  void DisableObject();
  bool IsAnimated() const { return _isAnimated; }
  float RotationAngle() const { return _rotationAngle; }

 private:
  void OnCreate() override { SaveObjectProperties(); }
  void OnEnable() override { InitObject(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  float _maxScaleMultiplier = 3.5f;
  Vec2 _minMaxRotation{-10, 10};
  Vec2 _minMaxDuration{0.75f, 1};
  Ref<SpriteRenderer> _objectMainRenderer, _objectGlowRenderer;
  float _minDistanceToInit = 100;
  Vec3 _initialLocalPosition, _initialLocalScale, _initialGlowObjectLocalScale;
  float _rotationAngle = 0, _duration = 1;
  bool _isAnimated = false;
  Tween _disableAnimationSequence, _positionTweener, _rotationTweener, _scaleTweener;

  ENGINE_COMPONENT(CollectibleFood, Component,
                   Fields(_maxScaleMultiplier, _minMaxRotation, _minMaxDuration,
                          _objectMainRenderer, _objectGlowRenderer, _minDistanceToInit));
};

class CollectibleFoodGroup : public Component, public TriggerHandler, FlightPart {
 public:
  void EnableGroup();
  void EnableCollider() { _collider->SetEnabled(true); }
  void DisableCollider() { _collider->SetEnabled(false); }
  int Size() const { return static_cast<int>(_collectibleFoods.size()); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Collider> _collider;
  std::vector<Ref<CollectibleFood>> _collectibleFoods;

  ENGINE_COMPONENT(CollectibleFoodGroup, Component, Fields(_collider, _collectibleFoods));
};

// One pool of bursts for every collected food; a new copy only when every burst is still alive.
class CollectibleFoodParticles : public Component, FlightPart {
 public:
  void OnPlayParticlesOnCollect(Ref<SceneObject> parent);
  void PlayParticle(ParticleSystem& particleSystem, SceneObject& parent);
  int PoolSize() const { return static_cast<int>(_currentFoodParticles.size()); }

  Ref<ParticleSystem> foodParticle;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  std::vector<Ref<ParticleSystem>> _currentFoodParticles;

  ENGINE_COMPONENT(CollectibleFoodParticles, Component, Fields(foodParticle));
};

}  // namespace Spellnook::Gameplay::FlightOnBroom
