// The boat of a voyage: what the rest of the sea asks for as "the boat", and what moves it. The
// boat is a dynamic body pulled by a target joint, so the sea, buoyancy and bumps keep acting while
// the child drags it with a finger, and scripted moves (leaving the garage, mooring) steer the same
// joint. It keeps the boat from tipping over and tells whether it is below the water line.
#pragma once

#include "engine/Engine.h"
#include "engine/curves/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/physics/water/SeaSurface.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/boats/boat/BoatDrops.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/track/TouchSystem.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Boats {

class BoatRotation;
class BoatSounds;
class BoatSoundOnWater;
class BoatsAnimation;

class BoatDrag : public Component,
                 public BoatDragShared,
                 public Vehicles::Reusable::Touchable::IDragTouchable,
                 public Vehicles::ISailedVehicle,
                 public Utils::UserPrefs::IBoatDrag {
 public:
  // The boat of the voyage, from its `Run` (`instance`), as itself.
  static BoatDrag* Current();

  // The joint's spring outside the sand and scripted moves, in hertz.
  static constexpr float JointFreq = 10;

  // From the departure garage: sails to `toPos` in a second, hands the boat to the child 2 s later
  // and calls `onComplete` after 1 s.
  void Run(Vec3 toPos, Callback<> onComplete) override;
  // At the finish: out of the child's hands, and quiet.
  void Finish() override;
  // Still: no joint, no speed, no push, no drag. The shell calls it when the app is paused.
  void StopBoatMove() override;
  void SetTouchable(bool value) override { _isTouchable = value; }
  void SetIsDraggingBool(bool value) { _isDraging = value; }

  // Moves the joint's target to `toPos` over `duration` along `curve` (straight by default), only
  // in x unless `byY`; `enableDelay` later gives input back if it was on, and 0.2 s after that
  // leaves the joint on or off. A new move replaces a running one before it gives anything back.
  void JointMove(Vec3 toPos, float duration, float enableDelay, bool byY, bool jointEnabled,
                 const Curve& curve) override;
  void JointMove(Vec3 toPos, float duration, float enableDelay, bool byY, bool jointEnabled) {
    JointMove(toPos, duration, enableDelay, byY, jointEnabled, Curve::Linear(0, 1));
  }
  // Stops a scripted move and lets the boat go.
  void StopJointMove();
  void SetJointEnabled(bool enabled) override { joint().SetEnabled(enabled); }
  void ChangeFrequency(float freq) { joint().SetFrequency(freq); }
  void ResetFrequency() override { ChangeFrequency(JointFreq); }
  void ResetRigidbodyVelocity() override;
  void LinkCamera(bool fade);
  void DestroyGull() override;
  // The starting state in the departure garage.
  void BoatInitialize(Vec3 garagePosition) override;
  void SetSortingOrder(int order) override;
  void OnEnableComponents(bool enable) override;
  void ResetAnimationState() override;
  Component& AsComponent() override { return *this; }
  // Takes the sea of the scene that has just loaded.
  void SetWater();

  // Drag-touchable: positions are screen pixels.
  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override { _onClick(); }
  // The hero riding the boat says hello; the boats wire a tap to it.
  void GreetHero();
  bool IsEnabled() const override { return Component::IsEnabled(); }

  // Sailed vehicle, for the follow camera.
  float CameraYOffset() const override;
  float SpeedX() const override { return rigid ? rigid->Velocity().x : 0; }
  bool IsDragged() const override { return _isDraging; }

  // Paused by the shell.
  void StopMove() override { StopBoatMove(); }
  void SetAcceptsTouches(bool accepts) override { SetTouchable(accepts); }

  // Added when the boat has none.
  TargetJoint& joint();
  Ref<SceneObject> HeroPosition() const override { return heroPosition; }
  const Ref<Body>& Rigid() const { return rigid; }
  bool isTouchable() const override { return _isTouchable; }
  bool isDraging() const override { return _isDraging; }
  bool IsUnderWater() const { return isUnderWater; }
  bool HasMotor() const { return hasMotor; }
  float yPosition() const override { return _yPosition; }
  Ref<SceneObject> BirdPlace() const { return birdPlace; }
  Ref<SceneObject> RopePosition() const { return ropePosition; }
  const Ref<BoatSounds>& Sounds() const { return boatSounds; }
  const Ref<BoatsAnimation>& Animation() const { return boatAnimation; }
  const Ref<BoatSoundOnWater>& WaterSound() const { return boatSound; }

  bool isBoatSelected = false;
  bool onSand = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

  Task<> MoveJoint(Vec2 toPos, float duration, float enableDelay, bool byY, bool jointEnabled,
                   Curve curve);
  void ResetComponents();
  // Switches the joint on holding the boat where it is.
  void HoldJoint();
  Vec2 WorldTouch(Vec3 screen);
  void ControlTilt();

  static constexpr float NudgeShare = 0.1f, LeanSpeedMax = 5, ReachedX = 0.1f;
  static constexpr float InputBackDelay = 1, JointReleaseDelay = 0.2f;

  Vec2 _speed{0.13f, 0.13f};
  bool hasMotor = false;
  Ref<SceneObject> _centerOfMass, heroPosition, ropePosition, birdPlace;
  float _yPosition = -1;
  bool _isTouchable = false;
  Ref<Body> rigid;
  // Where a finger takes hold of the boat, picture and all; off while the boat is not sailed, as in
  // the garage, where the hero's head takes the taps.
  Ref<BoxCollider> _grabArea;
  Ref<TargetJoint> _joint;
  bool _isDraging = false, isUnderWater = false;
  Vec3 _offset;
  Ref<SeaSurface> _water;
  float AngularMax = 15, AngularFactor = 0.25f;
  Ref<BoatSounds> boatSounds;
  Event<> _onClick;
  Ref<BoatRotation> boatRotation;
  Ref<SortingGroup> sortingGroup;
  Ref<BoatsAnimation> boatAnimation;
  Ref<BoatSoundOnWater> boatSound;
  Ref<BoatDropsParticles> dropsParticles;
  std::optional<float> _waterPeak;
  Task<> jointMoveRoutine;
  int _touchId = -1;

  ENGINE_COMPONENT(BoatDrag, Component,
                   Fields(_speed, hasMotor, _centerOfMass, heroPosition, ropePosition,
                          (_yPosition, "yPosition"), birdPlace, (_isTouchable, "isTouchable"),
                          rigid, _grabArea, (AngularMax, AtLeast(0.1)), (AngularFactor, AtLeast(0)),
                          _onClick),
                   Operations(GreetHero, StopBoatMove, SetTouchable, SetIsDraggingBool,
                              StopJointMove, ChangeFrequency, ResetFrequency,
                              ResetRigidbodyVelocity, LinkCamera, DestroyGull));
};

}  // namespace Boats
