#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "games/planes/vehicles/PlaneBehaviour.h"

namespace Planes {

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

}  // namespace Planes
