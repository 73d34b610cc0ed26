#include "games/planes/places/bubbles/BubbleCanon.h"

#include "shell/services/sound/SoundsPlayer.h"

namespace Planes::BubbleGun {

void BubbleCanon::OnEnable() {
  auto& starts = Gestures::On(GestureType::TouchStart);
  starts.Remove(this, &BubbleCanon::OnTouchStart);
  starts.Add(this, &BubbleCanon::OnTouchStart);
}

void BubbleCanon::OnDisable() {
  Gestures::On(GestureType::TouchStart).Remove(this, &BubbleCanon::OnTouchStart);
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
    if (bubble.remainingLife <= 0) continue;
    Vec3 world = bubblesParticleSystem->WorldPositionOf(bubble);
    Vec2 onScreen(_mainCamera->WorldToScreen(world));
    if (glm::distance(onScreen, screenPoint) >= bubblePopOffset) continue;
    Pop(world);
    // Gone at the next step, without a second pop.
    bubble.remainingLife = 0;
    return true;
  }
  return false;
}

// After the bubbles moved this frame: those whose life ends at the next step pop where they are.
void BubbleCanon::OnLateFrame() {
  if (!bubblesParticleSystem) return;
  float step = Time::Delta();
  for (Particle& bubble : bubblesParticleSystem->Particles()) {
    if (bubble.remainingLife > 0 && bubble.remainingLife <= step) {
      Pop(bubblesParticleSystem->WorldPositionOf(bubble));
      bubble.remainingLife = 0;
    }
  }
}

}  // namespace Planes::BubbleGun
