/*
 * Joins two sources of pops, a touch and a particle's natural death, in one Pop that emits the
 * burst and plays the sound. Both subscriptions last only while the component is enabled.
 */
#include "games/planes/places/bubbles/BubbleCanon.h"

#include "shell/services/sound/SoundsPlayer.h"

namespace Planes::BubbleGun {

void BubbleCanon::OnEnable() {
  auto& starts = Gestures::On(GestureType::TouchStart);
  // Removing before adding keeps one subscription, so a touch can't be handled twice.
  starts.Remove(this, &BubbleCanon::OnTouchStart);
  starts.Add(this, &BubbleCanon::OnTouchStart);
  if (bubblesParticleSystem) {
    bubblesParticleSystem->Died.Remove(this, &BubbleCanon::Pop);
    bubblesParticleSystem->Died.Add(this, &BubbleCanon::Pop);
  }
}

void BubbleCanon::OnDisable() {
  Gestures::On(GestureType::TouchStart).Remove(this, &BubbleCanon::OnTouchStart);
  if (bubblesParticleSystem) bubblesParticleSystem->Died.RemoveAllOf(this);
}

void BubbleCanon::Pop(Vec3 world) {
  if (popParticleSystem) popParticleSystem->EmitAt(world, PopBurst);
  if (auto& player = Fenra::Common::SoundsPlayer::Instance; player && _bubbleBurst) {
    player->PlaySoundOneShot(_bubbleBurst, world, _maxDistanceOfAudibility);
  }
}

bool BubbleCanon::PopAt(Vec2 screenPoint) {
  if (!bubblesParticleSystem) return false;
  if (!_mainCamera) _mainCamera = Camera::Main();
  if (!_mainCamera) return false;
  for (Particle& bubble : bubblesParticleSystem->Particles()) {
    // A bubble popped earlier may still be listed with no life left; skipping it lets the touch
    // reach a live one behind it.
    if (bubble.remainingLife <= 0) continue;
    Vec3 world = bubblesParticleSystem->WorldPositionOf(bubble);
    Vec2 onScreen(_mainCamera->WorldToScreen(world));
    // The edge itself misses: with the default 50, a distance of 49 pops and 50 does not.
    if (glm::distance(onScreen, screenPoint) >= bubblePopOffset) continue;
    Pop(world);
    // Ended here, it goes at the next step without popping again.
    bubble.remainingLife = 0;
    return true;
  }
  return false;
}

}  // namespace Planes::BubbleGun
