// A palm slingshot on the route: a boat that touches the palm is pulled onto its top and tied
// there; the child stretches the palm by dragging the boat, and letting go flings the boat the
// harder the further the palm was stretched. The trunk turns after the stretched top.
#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/tween/Tween.h"

namespace Boats {

class SoundWithSource;

enum class CatapultStates { Tied, Untied, Done };

class CatapultPalmController : public Component, public TriggerHandler {
 public:
  CatapultStates State() const { return _currentState; }
  void TieBoatToPalm();
  // The fling for the top point at `topX` against the support at `supportX`: away from the
  // support's side, from the least strength unstretched to the most at half the stretch width.
  Vec2 Launch(float topX, float supportX) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  Task<> ReleaseBoat();
  Task<> ResetCatapultPalm();
  void BoatLookAt(const SceneObject& target);
  void ClampOnDrag();
  void AddForceToBoat();
  void PlayParticles(bool straight);
  void PlayStretchingSound();
  bool BoatInBox() const;

  CatapultStates _currentState = CatapultStates::Untied;
  float _tieFixedJointDelay = 1, _releaseFixedJointDelay = 0.15f, _resetCatapultPalmDelay = 0.15f;
  float _minBoatForceSpeed = 10, _maxBoatForceSpeed = 50;
  Tween _tieBoatTween;
  Ref<SceneObject> _topPointObject;
  Ref<Body> _topPointRigidbody;
  Ref<SpringJoint> _topPointSpringJoint;
  Ref<FixedJoint> _topPointFixedJoint;
  float _topPointRigidLinearDrag = 5, _topPointSpringFreq = 2.5f;
  Ref<SceneObject> _boatObject;
  Ref<Body> _boatRigidbody;
  Ref<SceneObject> _point4Transform;
  float _boatRotationSpeed = 180;
  // x min, y min, width and height, in the top point's parent's space.
  Vec4 _wideRect{-3, -1, 6, 3};
  Ref<ParticleSystem> _leavesParticleSystem;
  float _forceOverLifeTimeX = 5;
  bool _psDirectedStraight = true;
  Ref<SoundWithSource> _sound;
  int _boatReleaseSoundIndex = 0, _stretchSoundIndex = 1;
  bool _canPlayStretchSound = false;
  // Only x min and width count: the top point's local x range in which the stretch sound re-arms.
  Vec4 _stretchSoundRect{-0.5f, 0, 1, 0};
  Ref<BoxCollider> _boxCollider;

  ENGINE_COMPONENT(CatapultPalmController, Component,
                   Fields((_tieFixedJointDelay, AtLeast(0)), (_releaseFixedJointDelay, AtLeast(0)),
                          (_resetCatapultPalmDelay, AtLeast(0)), _minBoatForceSpeed,
                          _maxBoatForceSpeed, _topPointObject, _topPointRigidLinearDrag,
                          _topPointSpringFreq, _point4Transform, _boatRotationSpeed, _wideRect,
                          _leavesParticleSystem, _forceOverLifeTimeX, _boatReleaseSoundIndex,
                          _stretchSoundIndex, _stretchSoundRect));
};

// Turns its object so that its up axis points away from the target.
class CatapultPalmLookAt : public Component {
 private:
  void OnFrame() override;

  Ref<SceneObject> _target;

  ENGINE_COMPONENT(CatapultPalmLookAt, Component, Fields(_target));
};

}  // namespace Boats
