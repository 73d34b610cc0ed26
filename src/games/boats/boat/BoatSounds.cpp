/*
 * Ties the shared engine sounds to the boat scene's signals and feeds them the state of the
 * floating push. The engine starts on OnBoatsLoaded and goes quiet when a mini game starts to load
 * or the component is disabled. At the finish the brake clip plays first and the engine stops
 * after it.
 */
#include "games/boats/boat/BoatSounds.h"

#include "core/signals/SceneTransition.h"
#include "engine/physics/Physics.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/voyage/Finish.h"

namespace Boats {

void BoatSounds::OnFirstFrame() {
  CreateSources();
  _rigid = GetComponent<Body>();
}

void BoatSounds::OnEnable() { Subscribe(); }

void BoatSounds::OnDisable() {
  DisableAudio();
  Unsubscribe();
}

void BoatSounds::OnDestroy() { Unsubscribe(); }

void BoatSounds::Subscribe() {
  SceneTransition::OnBoatsLoaded.Add(this, &BoatSounds::EnableWithFloat);
  SceneTransition::OnMiniGameLoadStart.Add(this, &BoatSounds::DisableAudio);
  Finish::onFinish.Add(this, &BoatSounds::OnFinish);
}

void BoatSounds::Unsubscribe() {
  SceneTransition::OnBoatsLoaded.Remove(this, &BoatSounds::EnableWithFloat);
  SceneTransition::OnMiniGameLoadStart.Remove(this, &BoatSounds::DisableAudio);
  Finish::onFinish.Remove(this, &BoatSounds::OnFinish);
}

void BoatSounds::EnableWithFloat() { EnableAudio(); }

std::optional<BoatSounds::Throttle> BoatSounds::ReadThrottle() {
  // With no BoatFloat in the scene there is no throttle to report, which is told apart from a
  // throttle that is merely idle.
  if (!BoatFloat::instance) return std::nullopt;
  const BoatFloat& push = *BoatFloat::instance;
  const Vec2 velocity = _rigid ? _rigid->Velocity() : Vec2();
  return Throttle{.accelerate = push.accelerate,
                  .breaks = push.breaks,
                  .roar = push.currentTouchPosition,
                  .squeals = std::abs(velocity.x) > SquealSpeed,
                  .windy = Object().Position().y > WindHeight};
}

void BoatSounds::OnFinish() {
  const auto& brakes = BrakeSource();
  if (brakes && BrakeClip()) {
    brakes->SetEnabled(true);
    brakes->SetClip(BrakeClip());
    brakes->Play();
  }
  if (brakes && brakes->IsPlaying()) {
    // The stop waits for the clip's own length, so a clip of 2 seconds keeps the engine going for
    // 2 seconds. If no brake sound is playing, the engine stops at once.
    CallAfter(static_cast<float>(BrakeClip()->Seconds()), &BoatSounds::StopEngine);
  } else {
    StopEngine();
  }
}

}  // namespace Boats
