// A pair of magic mouths, A and B. A plane that flies into one is pulled in, shrinks away spinning,
// travels unseen to the other, grows back out of it spinning and flies on to the right by itself.
// The mouth that gave the plane back stays shut for a while, so that the plane is not sent
// straight back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/AnyCollider.h"
#include "games/planes/vehicles/PlaneBehaviour.h"

namespace Planes {

class PlaneLineRenderer;

namespace Portal {

class Portal;

// One mouth: it hands the plane that flies in to its portal.
class PortalTrigger : public Component, public TriggerHandler {
 public:
  static constexpr float SoundRange = 10, SoundMaxDistance = 40;

  void SetTriggerHit();
  void SetTriggerOut();
  // Played from the mouth's animation, only while the plane is near.
  void PlaySound(int index);
  void Rebind();

  std::string portalTag;
  Ref<Animator> animator;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Portal> _portal;
  std::vector<std::shared_ptr<AudioClip>> _sounds;

  ENGINE_COMPONENT(PortalTrigger, Component, Fields(_portal, portalTag, animator, _sounds),
                   Operations(SetTriggerHit, SetTriggerOut, PlaySound, Rebind));
};

class Portal : public Component {
 public:
  static constexpr float PullSeconds = 0.3f, SpinSeconds = 1, HiddenPause = 0.5f,
                         TravelSeconds = 1.5f, SpinDegrees = 720;

  // Takes `plane`, which flew into `mouth`, through to the other mouth.
  void Catch(Ref<PortalTrigger> mouth, Ref<PlaneBehaviour> plane);
  void ActivatePortalA() { Open(portalA); }
  void ActivatePortalB() { Open(portalB); }
  void DisablePlane(Ref<PlaneBehaviour> plane);
  void EnablePlane(Ref<PlaneBehaviour> plane);
  void SetPlaneParticles(Ref<PlaneBehaviour> plane, bool state);
  void CheckPlaneForLineRenderer(Ref<PlaneBehaviour> plane);
  // Mouth B goes above mouth A in the lower half of the plane's flight band, below it in the upper.
  void SetRightPortalBPosition(Ref<PlaneBehaviour> plane);

  // Whether a mouth takes a plane now.
  bool IsOpen(const Ref<PortalTrigger>& mouth) const;
  bool Carrying() const { return _transit.IsActive(); }

  Ref<AnyCollider> portalA, portalB;
  Ref<PortalTrigger> triggerA, triggerB;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void Open(const Ref<AnyCollider>& mouth);

  Ref<PlaneLineRenderer> _planeLineRenderer;
  bool _planeHasLine = false;
  float _delayBtwCatches = 6.5f;
  Tween _activateA, _activateB;
  Sequence _transit;
  Ref<PlaneBehaviour> _carried;

  ENGINE_COMPONENT(Portal, Component,
                   Fields(portalA, portalB, triggerA, triggerB, (_delayBtwCatches, AtLeast(0))),
                   Operations(ActivatePortalA, ActivatePortalB));
};

}  // namespace Portal
}  // namespace Planes
