#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "games/planes/vehicles/PlaneBehaviour.h"

namespace Planes {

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

}  // namespace Planes
