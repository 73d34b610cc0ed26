// What the plane meets in the open sky: a thunder cloud whose lightning stuns the hero and takes
// the steering for a moment, a whale whose spout lifts the plane (or tosses it, near the top), a
// candy cloud whose little cloud rides along on the plane, a character that flies a short way ahead
// of the plane, and a penguin that jumps off its slide into the snow.
#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/AnyCollider.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/vehicles/sounds/Sound.h"

namespace Planes {

class PlaneHitTrigger;

// On the cloud's lightning effect, under the cloud. The cloud's own bolts hit only the layer of the
// plane's hit trigger; the first that hits the plane stuns the hero, hangs the lightning on the
// plane and flies the plane by itself at a fixed speed for two seconds. Then the cloud is spent.
class ThunderCloudController : public Component {
 public:
  static constexpr int ThunderClip = 6;
  static constexpr float ControlLossSeconds = 2, ControlLossVelocity = 10;

  void ControlLoss();
  void PlayEffects();
  // Clip `index` of the cloud's sounds, heard wherever the camera is.
  void PlaySound(int index);
  // The lightning moves under `parent`, at the right edge of its collider.
  void SetParentForFollowingParticles(Ref<SceneObject> parent);
  void Restart();

  bool IsGoodCloud() const { return _isGoodCloud; }
  bool HoldsPlane() const { return _disablingPlane.IsRunning(); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnBoltHit(SceneObject& hit);
  Task<> TakeSteering(Ref<PlaneBehaviour> plane);
  // Ends the control loss early.
  void GiveBack();
  // The steering back, and the lightning back home.
  void Release();

  Ref<ParticleSystem> _lightningsFollow;
  Ref<Vehicles::Sound> _sound;
  Ref<ParticleSystem> _particleSystem;
  Ref<PlaneHitTrigger> _planeHitTrigger;
  Ref<SceneObject> _plane;
  Ref<SceneObject> _mainParent;
  std::string _planeCollisionLayer;
  Task<> _disablingPlane;
  Ref<PlaneBehaviour> _steered;
  bool _isGoodCloud = false;

  ENGINE_COMPONENT(ThunderCloudController, Component,
                   Fields(_lightningsFollow, _sound, _particleSystem, _mainParent),
                   Operations(ControlLoss, PlayEffects, PlaySound, Restart));
};

// A whale whose spout catches the plane. Low in the spout the plane is lifted nose up toward the
// top and let go on autopilot; near the top it is tossed up instead. A plane that another place
// holds is left alone.
class WhalePlane : public Component {
 public:
  static constexpr float JumpSeconds = 0.5f, NearTop = 2, SprayBelowPlane = 2, SpraySwing = 4;

  void PlaneEnter();
  void PlaneExit();
  void JumpPlane();
  void ForcePlane();
  void EnablePlane();
  void StopParticles();
  void KillTweens();

  bool PlaneOnFountain() const { return _planeOnFountain; }
  bool Jumping() const { return _jumping; }
  bool Lifting() const { return _lifting; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override { _tween.Kill(); }
  void Lift();
  void SetSpray(bool on);

  Ref<ParticleSystem> _particle;
  Ref<SceneObject> _topFountain;
  float _jumpHeight = 3;
  // The share of the way left that the plane covers each frame; 0 or less lets it go at once.
  float _fountainPower = 0.05f;
  Ref<PlaneBehaviour> _plane;
  Tween _tween;
  bool _planeOnFountain = false, _jumping = false, _lifting = false;
  // The whale has the plane, from its catch until it lets go.
  bool _holding = false;

  ENGINE_COMPONENT(WhalePlane, Component,
                   Fields(_particle, _topFountain, _jumpHeight, _fountainPower),
                   Operations(PlaneEnter, PlaneExit, JumpPlane, ForcePlane, EnablePlane,
                              StopParticles, KillTweens));
};

// The little cloud on a big candy cloud. Touched by the plane, the big cloud jolts and the little
// one hops onto the plane shortly after, rides along shedding sweets and, ten seconds on, asks its
// animation to let go; the animation's end brings it home (`UnParent`).
class CandyCloudController : public Component, public TriggerHandler {
 public:
  static constexpr std::string_view IsParented = "isParented", Hit = "Hit",
                                    AutoDisconnect = "AutoDisconnect";

  void SetPlaneAsParent();
  void UnParent();
  void DestroyClouds();

  bool Riding() const { return _riding; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  Task<> AutoUnParent();
  void TakeHome();
  void SetEmission(bool on);

  Ref<Animator> miniCloudAnimator, parentCloudAnimator;
  Ref<ParticleSystem> miniCloudParticleSystem;
  Ref<SceneObject> _parentCloud;
  Vec3 _startPosition{0};
  Ref<Collider> _miniCloudCollider;
  Ref<PlaneBehaviour> _planeBehaviour;
  float _setParentDelay = 0.35f, _autoUnparentDelay = 10;
  Task<> _autoUnParent;
  Sequence _setParent;
  bool _started = false, _riding = false;

  ENGINE_COMPONENT(CandyCloudController, Component,
                   Fields(miniCloudAnimator, parentCloudAnimator, miniCloudParticleSystem,
                          (_setParentDelay, AtLeast(0)), (_autoUnparentDelay, AtLeast(0))),
                   Operations(SetPlaneAsParent, UnParent, DestroyClouds));
};

// A character that turns up beside the plane and flies a short curve ahead of it, its tune fading
// in and out. Facing the plane's way: flying left, it shows mirrored on the plane's left.
class FollowerCharacter : public Component {
 public:
  static constexpr float AheadOfPlane = 10, FadeSeconds = 2;

  void Follow();
  void FadeVolume(float volume);
  void DisableObject();
  // The three points after the plane at `planePosition`.
  void SetPaths(Vec3 planePosition);

  const std::vector<Vec3>& Paths() const { return _paths; }
  bool Following() const { return _follow.IsActive(); }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override { DisableObject(); }
  void OnDestroy() override;
  void ShowArt(bool on);

  Ref<AnyCollider> _collider;
  Ref<Animator> _animator;
  Ref<SceneObject> _followerObjectParent, _followerObject;
  Ref<AudioSource> _audioSource;
  float _offsetY = 2, _followingDistance = 8, _followingTime = 3;
  Vec3 _startScale{1};
  Tweens::PathType _pathType = Tweens::PathType::CatmullRom;
  std::vector<Vec3> _paths = std::vector<Vec3>(3);
  Tween _follow, _volume;

  ENGINE_COMPONENT(FollowerCharacter, Component,
                   Fields(_collider, _animator, _followerObjectParent, _followerObject,
                          _audioSource, _offsetY, _followingDistance,
                          (_followingTime, AtLeast(0.05))),
                   Operations(Follow, FadeVolume, DisableObject));
};

namespace PenguinSlide {

// A penguin that jumps off the end of its slide with a random push, spins and lands in the snow,
// where a copy of it stays lying while the penguin itself goes back up for the next jump.
class PenguinSlideJump : public Component, public TriggerHandler {
 public:
  static constexpr std::string_view Hit = "Hit", FellDown = "Penguin_FellDown";
  static constexpr float RotateDelay = 0.2f, RotateSeconds = 0.4f, LandedAngle = -120;

  void PenguinJump();
  void SwitchBodyType(bool dynamic);
  void DisableAllPenguins();
  float GetRandomForce() const;

  int FallenCount() const { return static_cast<int>(_penguins.size()); }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void Land();
  // Kinematic and at rest, its collider off.
  void StandStill();
  // Back at the top of the slide, ready to jump.
  void ResetJumper();

  Ref<Collider> _snowCollider;
  float minForce = 20, maxForce = 100;
  Ref<Body> _body;
  Ref<Collider> _collider;
  Ref<Animator> _animator;
  std::stack<Ref<SceneObject>> _penguins;
  Sequence _rotate;
  // Where it waits at the top of its slide.
  Vec3 _startPosition{0};
  Quat _startRotation{1, 0, 0, 0};
  // From its push until it is back on its slide; not a copy's, which only lies there.
  bool _jumping = false;

  ENGINE_COMPONENT(PenguinSlideJump, Component,
                   Fields(_snowCollider, (minForce, AtLeast(0)), (maxForce, AtLeast(0))),
                   Operations(PenguinJump, SwitchBodyType, DisableAllPenguins));
};

}  // namespace PenguinSlide
}  // namespace Planes
