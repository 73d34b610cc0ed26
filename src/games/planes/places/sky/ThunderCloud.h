#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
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

}  // namespace Planes
