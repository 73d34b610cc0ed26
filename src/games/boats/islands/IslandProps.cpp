/*
 * Gives islands their reactions to the boat and the camera: sounds, volume fades, a hedgehog's
 * push, side walls and parallax links. The boat-driven handlers ignore colliders without the
 * boat's tag, and their first frame puts them in a silent or idle state that a trigger later
 * wakes. Fades and wall moves keep their running tween in a member and kill it before starting
 * another, so two tweens never pull one value in different directions.
 */
#include "games/boats/islands/IslandProps.h"

#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/vehicles/sounds/MusicPlayer.h"
#include "games/vehicles/track/LinkPosition.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Boats {

using Fenra::Common::SoundsPlayer;

namespace {

bool IsBoat(const Collider& other) { return other.Object().Tag() == ConstantsBoat::boatTag; }

}  // namespace

void IslandSound::PlaySound() {
  if (clip && SoundsPlayer::Instance) SoundsPlayer::Instance->PlaySoundOneShot(clip, soundVolume);
}

// A negative index, one past the end or an empty slot plays nothing, so callers may pass an
// unchecked number.
void IslandSound::PlaySoundClip(int i) {
  if (i < 0 || i >= std::ssize(clips) || !clips[i] || !SoundsPlayer::Instance) return;
  SoundsPlayer::Instance->PlaySoundOneShot(clips[i], soundVolume);
}

// The single clip is the fallback for an empty list only; drawing an empty slot stays silent.
void IslandSound::PlayRandomSound() {
  if (clips.empty()) {
    PlaySound();
  } else {
    PlaySoundClip(Random::Range(0, static_cast<int>(clips.size())));
  }
}

// The old fade is killed before the source is looked up, so a quick exit takes over from the enter
// fade even if the music has gone meanwhile.
void IslandMusicPlayer::FadeTo(float volume) {
  _tweener.Kill();
  Ref<Vehicles::Audio::MusicPlayer> music = Vehicles::Audio::MusicPlayer::Instance();
  Ref<AudioSource> source = music ? music->Source() : Ref<AudioSource>();
  if (!source) return;
  _tweener =
      Tweens::To(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, transitionDuration)
          .Ease(Ease::InOutSine);
}

void OnContactSoundController::OnFirstFrame() {
  if (!_source) _source = GetComponent<AudioSource>();
  if (!_source) {
    SetEnabled(false);
    return;
  }
  // Play-on-enable with zero volume lets OnTriggerEnter start the sound from silence just by
  // enabling the source.
  _source->SetPlayOnEnable(true);
  _source->SetVolume(0);
  _source->SetEnabled(false);
}

void OnContactSoundController::OnTriggerEnter(Collider& other) {
  if (!_source || !IsBoat(other)) return;
  _source->SetEnabled(true);
  // An exit fade still running must end here, since its completion would switch the source off
  // with the boat back inside.
  _volumeTween.Kill();
  _volumeTween = Tweens::To(_source, &AudioSource::Volume, &AudioSource::SetVolume, 1.f, _duration)
                     .Ease(Ease::Linear);
}

void OnContactSoundController::OnTriggerExit(Collider& other) {
  if (!_source || !IsBoat(other)) return;
  _volumeTween.Kill();
  // The callback holds its own reference and checks it, as the source may be gone when the fade
  // ends. With a duration of 1 the fade out takes 0.5 s.
  Ref<AudioSource> source = _source;
  _volumeTween =
      Tweens::To(_source, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, _duration / 2)
          .Ease(Ease::Linear)
          .OnComplete(this, [source] {
            if (source) source->SetEnabled(false);
          });
}

void CollisionHedgehog::OnFirstFrame() {
  _boxCollider2D = GetComponent<BoxCollider>();
  Emit(false);
}

void CollisionHedgehog::Emit(bool on) {
  for (const Ref<ParticleSystem>& each : particles) {
    if (each) each->SetEmitting(on);
  }
}

// Repeats while the boat stays, adding the force each time. The box grows from 3.5 to 25 wide, so
// the boat has to be carried well away before the exit comes. A dragged boat has its joint
// switched off, otherwise the drag would hold it against the push.
void CollisionHedgehog::OnTriggerStay(Collider& other) {
  if (!IsBoat(other) || !addForce) return;
  _inside = true;
  if (_boxCollider2D) _boxCollider2D->SetSize({WideBox, _boxCollider2D->Size().y});
  if (hedgehogAnimator) hedgehogAnimator->SetBool(bubbleFlow, true);
  BoatDrag* boat = BoatDrag::Current();
  if (boat && boat->isDraging()) boat->SetJointEnabled(false);
  if (Ref<Body> body = other.Object().GetComponentInParent<Body>()) body->AddForce(_value);
  Emit(true);
}

void CollisionHedgehog::OnTriggerExit(Collider& other) {
  // Without a push before it, as during the rest, an exit has nothing to undo.
  if (!IsBoat(other) || !addForce || !_inside) return;
  _inside = false;
  BoatDrag* boat = BoatDrag::Current();
  if (boat && boat->isDraging()) boat->SetJointEnabled(true);
  if (hedgehogAnimator) hedgehogAnimator->SetBool(bubbleFlow, false);
  if (_boxCollider2D) _boxCollider2D->SetSize({NarrowBox, _boxCollider2D->Size().y});
  Emit(false);
  // An inactive hedgehog starts no rest: OnDisable has made it ready to push again.
  if (!Object().IsActive()) return;
  addForce = false;
  CallAfter(RestSeconds, [this] { addForce = true; });
}

void HelicopterBoundary::ResetBoundary(float size) {
  auto camera = Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance;
  if (!camera || !_leftSideCollider || !_rightSideCollider) return;
  Vec2 range = camera->GetCameraMinMaxHorizontalWorldPosition(size);
  // A wall still gliding from ResetBoundaryWithDuration would leave the position set below.
  _left.Kill();
  _right.Kill();
  Vec3 at = Object().Position();
  _leftSideCollider->SetPosition({range.x, at.y, at.z});
  _rightSideCollider->SetPosition({range.y, at.y, at.z});
}

void HelicopterBoundary::ResetBoundaryWithDuration(float size, float duration) {
  auto camera = Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance;
  if (!camera || !_leftSideCollider || !_rightSideCollider) return;
  Vec2 range = camera->GetCameraMinMaxHorizontalWorldPosition(size);
  _left.Kill();
  _right.Kill();
  // Only x is animated; height and depth stay as they were.
  _left = Tweens::MoveX(_leftSideCollider, range.x, duration);
  _right = Tweens::MoveX(_rightSideCollider, range.y, duration);
}

void SubIslands::OnFirstFrame() {
  for (const SubIslandWithOffset& entry : subIslands) {
    if (!entry.subIslandObject) continue;
    auto link =
        entry.subIslandObject->AddComponent<Vehicles::Reusable::LinkPos::LinkPositionParallax>();
    // Each sub-island gets its own link to this island, so the multipliers and axis switches can
    // differ between them.
    link->target = &Object();
    link->xValue = entry.linkPositionMultiplier.x;
    link->yValue = entry.linkPositionMultiplier.y;
    link->x = entry.canChangeByX;
    link->y = entry.canChangeByY;
  }
}

void TriggerDisabler::DisableTrigger() {
  // Clears a trigger that was set but not yet consumed, so it can't start a transition later.
  if (Ref<Animator> animator = GetComponent<Animator>()) animator->ResetTrigger(_triggeName);
}

}  // namespace Boats
