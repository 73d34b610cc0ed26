/*
 * Steers pupils towards HeroFocusPoint, frame by frame, through the shared FollowHero. Nothing
 * follows until that point is set.
 */
#include "shell/services/eyes/FollowingEyes.h"

#include "shell/services/eyes/Gaze.h"

namespace Common::EyesStaring {
namespace {

// With a radius of 2 and the hero 10 away from the pupil, the way is scaled by 0.2, so the goal
// lies 2 from the centre.
void FollowHero(SceneObject& pupil, const SceneObject& centre, float radius, float speed) {
  Vec3 offset = Gaze::OffsetWithin(pupil.Position(), HeroFocusPoint->Position(), radius);
  Gaze::Approach(pupil, centre.Position() + offset, speed);
}

}  // namespace

void EyesStaring::SetDeadpanLook() {
  // Cleared before the routine starts, or OnFrame would go on pulling the pupils towards the hero.
  _isStaring = false;
  StartRoutine(ReturnToCentres());
}

void EyesStaring::OnFrame() {
  if (!_isStaring || !HeroFocusPoint || _eyes.empty()) return;
  const EyeStaring& leader = _eyes.front();
  FollowHero(*leader.eye, *leader.sclera, _radiusOfMovement, _eyeMovementSpeed);
  Vec3 offset = leader.eye->Position() - leader.sclera->Position();
  for (const EyeStaring& other : std::span(_eyes).subspan(1)) {
    other.eye->SetPosition(other.sclera->Position() + offset);
  }
}

Task<> EyesStaring::ReturnToCentres() {
  // A look time of 0 skips the loop, and with it the division, and leaves the pupils where they
  // are.
  for (float remaining = _initLookTime; remaining > 0;) {
    remaining -= Time::Delta();
    for (const EyeStaring& each : _eyes) {
      each.eye->SetLocalPosition(
          Lerp(each.eye->LocalPosition(), Vec3(), 1 - remaining / _initLookTime));
    }
    co_await NextFrame();
  }
}

void StalkingEye::Stalk() {
  if (!HeroFocusPoint) return;
  for (const Eye& each : eyes)
    FollowHero(*each.eye, *each.eyeParent, each.radiusOfMovement, eyeSpeed);
}

}  // namespace Common::EyesStaring
