/*
 * Eases pupils towards a target, with one shared step for the boat hero's eyes and for the island
 * folk's. The hero's eyes also need a target and the right animator state, while the folk share a
 * single static switch.
 */
#include "games/boats/hero/HeroStalkingEyes.h"

#include "engine/tween/Tweens.h"
#include "games/boats/hero/Hero.h"

namespace Boats {

void StalkEyes(const std::vector<Eye>& eyes, const SceneObject& target, float eyeSpeed) {
  // At speed 5 a frame of 0.02 seconds covers a tenth of the way. The clamp stops a long frame
  // from overshooting.
  const float share = std::clamp(Time::Delta() * eyeSpeed, 0.f, 1.f);
  for (const Eye& each : eyes) {
    if (!each.eye || !each.eyeParent) continue;
    const Vec3 pupil = each.eye->Position();
    Vec3 d = target.Position() - pupil;
    // Nearer targets keep their true distance, which also avoids normalizing a zero vector.
    if (glm::length(d) > each.radiusOfMovement) d = glm::normalize(d) * each.radiusOfMovement;
    each.eye->SetPosition(pupil + (each.eyeParent->Position() + d - pupil) * share);
  }
}

void HeroStalkingEyes::OnCreate() { SetEnabled(false); }

void HeroStalkingEyes::OnFrame() {
  Hero* hero = Hero::Current();
  if (!_canStalk || !_target || !hero || !hero->IsInState(_followingInside)) return;
  StalkEyes(eyes, *_target, eyeSpeed);
}

void HeroStalkingEyes::ResetEyesPosition(float resetDuration) {
  // Older resets are killed first, so two tweens never pull the same pupil.
  for (Tween& reset : _resets) reset.Kill();
  _resets.clear();
  for (const Eye& each : eyes) {
    if (each.eye) _resets.push_back(Tweens::LocalMove(each.eye, {0, 0, 0}, resetDuration));
  }
}

void HeroStalkingEyes::ResetEyes() {
  for (Tween& reset : _resets) reset.Kill();
  _resets.clear();
  for (const Eye& each : eyes) {
    if (each.eye) each.eye->SetLocalPosition({0, 0, 0});
  }
}

void StalkingEyes::OnCreate() {
  // The switch is static, so creating one of these stops all of them until stalking starts again.
  _canStalk = false;
  OnStartStalking.Add(this, [] { EnableStalking(); });
}

void StalkingEyes::OnFrame() {
  if (Hero* hero = Hero::Current(); _canStalk && hero) StalkEyes(eyes, hero->Object(), eyeSpeed);
}

}  // namespace Boats
