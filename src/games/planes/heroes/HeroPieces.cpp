/*
 * Holds the hero's parts that act on their own and pass their reactions to HeroPlanes as triggers.
 * Eyes move only while enabled, allowed to stalk and given a target. For a present, the mouth
 * opens or argues on contact, the grab signal flies the present in, and a laugh follows before the
 * state is reset. Three flags and two tweens carry that sequence, and ResetHeroPlanesEat clears
 * them together. The touch components at the end check the tag of what they meet and reach the
 * hero through HeroPlanes::instance.
 */
#include "games/planes/heroes/HeroPieces.h"

#include <algorithm>

#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/places/PlaceSeams.h"

namespace Planes {

using namespace Vehicles::Messaging;

namespace {

constexpr const char* OpenMouthTrigger = "OpenMouth";
constexpr const char* CloseMouthTrigger = "CloseMouth";
constexpr const char* NoTrigger = "No";
constexpr const char* EatTrigger = "Eat";
constexpr const char* PlayerTag = "Player";
constexpr const char* PlayerFaceTag = "RaccoonFace";

}  // namespace

// --- Eyes ---

void HeroPlanesStalkingEyes::OnCreate() {
  _canStalk = false;
  _hero = Object().GetComponent<HeroPlanes>();
  // Starts disabled; HeroPlanes enables it when there is something to follow or the garage opens.
  SetEnabled(false);
}

void HeroPlanesStalkingEyes::OnFrame() {
  if (!_canStalk || !_target) return;
  // In the painting garage the eyes follow only from inside the following pose.
  if (_hero && _hero->IsInColoring() && !_hero->IsInState(_hero->FollowingInsideState())) return;
  // The share of the remaining way covered this frame: at speed 5 and 0.02 s it is 0.1. The cap of
  // 1 keeps a long frame from overshooting.
  float step = std::clamp(Time::Delta() * eyeSpeed, 0.f, 1.f);
  Vec3 target = _target->Position();
  for (const Common::EyesStaring::Eye& each : eyes) {
    if (!each.eye || !each.eyeParent) continue;
    Vec3 pupil = each.eye->Position();
    Vec3 towards = target - pupil;
    towards.z = 0;
    float length = glm::length(towards);
    // A target beyond the radius only gives the direction. With radius 0.1 and a target 4 away,
    // the offset is scaled by 0.025 to a length of 0.1.
    if (length > each.radiusOfMovement && length > 0) {
      towards *= each.radiusOfMovement / length;
    }
    Vec3 goal = each.eyeParent->Position() + towards;
    // Keeps the pupil's own depth, so it moves only in x and y.
    goal.z = pupil.z;
    each.eye->SetPosition(Lerp(pupil, goal, step));
  }
}

void HeroPlanesStalkingEyes::ResetEyesPosition(float resetDuration) {
  for (const Common::EyesStaring::Eye& each : eyes) {
    if (!each.eye) continue;
    Tweens::Kill(each.eye);
    Tweens::LocalMove(each.eye, Vec3(0), resetDuration);
  }
}

void HeroPlanesStalkingEyes::ResetEyes() {
  for (const Common::EyesStaring::Eye& each : eyes) {
    if (!each.eye) continue;
    // Ends a glide begun by ResetEyesPosition, which would otherwise go on moving the pupil.
    Tweens::Kill(each.eye);
    each.eye->SetLocalPosition(Vec3(0));
  }
}

// --- Mouth ---

void HeroPlanesEat::OnCreate() {
  if (!MouthPosition) return;
  _ediblePos = MouthPosition->LocalPosition();
  // Presents that are no food end beside the mouth: a mouth at (2, 3) gives (1, 2).
  _nonEdiblePos = Vec3(_ediblePos.x - 1, _ediblePos.y - 1, 0);
}

void HeroPlanesEat::OnFirstFrame() {
  // Looked up on the first frame, because HeroPlanes sets its instance in its own OnCreate.
  _hero = HeroPlanes::instance;
  if (!_hero) {
    Log::Info("HeroPlanes not found {}", Object().Name());
    SetEnabled(false);
  }
}

void HeroPlanesEat::OnEnable() {
  Signals::Get<Hero::HeroPresentGrabSignal>().AddListener(this, &HeroPlanesEat::GrabPresent);
}

void HeroPlanesEat::OnDisable() {
  Signals::Get<Hero::HeroPresentGrabSignal>().RemoveListenersOf(this);
  ResetHeroPlanesEat();
}

void HeroPlanesEat::OnTriggerEnter(Collider& other) {
  Ref<PresentContent> present = other.Object().GetComponent<PresentContent>();
  // Only a moving present counts, and the first one holds the mouth until the state is reset or
  // the mouth closes.
  if (!present || !present->PresentMoving() || _isArguing || _isMouthOpen) return;
  _present = present;
  if (present->Edible()) {
    OpenMouth();
  } else {
    Argue();
  }
}

void HeroPlanesEat::OnTriggerExit(Collider& other) {
  Ref<PresentContent> present = other.Object().GetComponent<PresentContent>();
  if (!present || !present->PresentMoving()) return;
  // Each exit restarts the wait, so the mouth closes 0.8 s after the last one.
  _heroCloseMouth.Kill();
  _heroCloseMouth =
      Tweens::DelayedCall(HeroCloseMouthDelay, this, &HeroPlanesEat::CloseMouth).RealTime();
}

void HeroPlanesEat::OpenMouth() {
  if (_isMouthOpen || _presentMovingToMouth) return;
  _isMouthOpen = true;
  if (!_hero) return;
  _hero->SetHeroTrigger(OpenMouthTrigger);
  if (_present) _hero->EnableStalking(&_present->Object());
}

void HeroPlanesEat::Argue() {
  if (_isArguing) return;
  _isArguing = true;
  if (_hero) _hero->SetHeroTrigger(NoTrigger);
}

void HeroPlanesEat::CloseMouth() {
  // A close timer that fires while a grabbed present flies in does nothing, so the mouth stays
  // open for it.
  if (!_isMouthOpen || _presentMovingToMouth) return;
  _isMouthOpen = false;
  if (!_hero) return;
  _hero->SetHeroTrigger(CloseMouthTrigger);
  _hero->DisableStalking();
}

void HeroPlanesEat::GrabPresent(Ref<Component> given) {
  _present = given ? given.As<PresentContent>() : Ref<PresentContent>();
  if (!_present) {
    if (_hero) _hero->DisableStalking();
    return;
  }
  // Set before the flight starts, since it is what holds off CloseMouth and OpenMouth.
  _presentMovingToMouth = true;
  // If contact has already opened the mouth, the trigger is not sent a second time.
  if (!_isMouthOpen && _present->Edible() && _hero) {
    _hero->SetHeroTrigger(OpenMouthTrigger);
    _hero->EnableStalking(&_present->Object());
  }
  // As a child of the hero, the present flies to a local point that travels with the plane.
  // Keeping its world pose avoids a jump at the change of parent.
  if (_hero) _present->Object().SetParent(&_hero->Object(), Keep::World);
  MovePresentToHero();
}

void HeroPlanesEat::MovePresentToHero() {
  if (!_present) return;
  _tween.Kill();
  Ref<SceneObject> present = &_present->Object();
  Vec3 end = _present->Edible() ? _ediblePos : _nonEdiblePos;
  // Turning, shrinking to nothing and moving run together for one second, then the hero reacts.
  _tween = Tweens::Sequence()
               .Append(Tweens::LocalRotate(present, Vec3(0, 0, TweenRotationDegrees), TweenGrabTime,
                                           Tweens::Turn::Full))
               .Join(Tweens::Scale(present, 0, TweenGrabTime))
               .Join(Tweens::LocalMove(present, end, TweenGrabTime))
               .OnComplete(this, &HeroPlanesEat::PlayHeroAnimations);
}

void HeroPlanesEat::PlayHeroAnimations() {
  if (!_hero) return;
  _hero->DisableStalking();
  if (!_present) return;
  _tween.Kill();
  bool edible = _present->Edible();
  if (edible) _hero->SetHeroTrigger(EatTrigger);
  // Like the hero's other delays, the wait for the laugh counts real time.
  _tween = Tweens::Sequence()
               .AppendInterval(edible ? LaughAnimationDelay : ArgueLaughDelay)
               .AppendCall(&*_hero, &HeroPlanes::PlayRandomLaughAnimation)
               .OnComplete(this, &HeroPlanesEat::FinishGrab)
               .RealTime();
}

void HeroPlanesEat::FinishGrab() {
  // The present must be told before the reset, which drops the reference to it.
  if (_present) _present->OnGrabCompleted();
  ResetHeroPlanesEat();
}

void HeroPlanesEat::ResetHeroPlanesEat() {
  _tween.Kill();
  _heroCloseMouth.Kill();
  _isMouthOpen = _isArguing = _presentMovingToMouth = false;
  _present = {};
}

// --- Particles ---

void HeroPlanesParticle::OnCreate() {
  instance = this;
  if (!_eatParticle) Log::Info("Particle system not attached to Hero {}", Object().Name());
}

void HeroPlanesParticle::SetHeroEatParticle(const ParticleColor& color) {
  if (_eatParticle) _eatParticle->color = color;
  if (_dirtParticle) _dirtParticle->color = color;
}

void HeroPlanesParticle::PlayParticles() {
  if (!_eatParticle) return;
  // Stopping first lets a second bite restart the effect while it is still playing.
  _eatParticle->Stop();
  _eatParticle->Play();
}

void HeroPlanesParticle::StopParticles() {
  _delayedDisable.Kill();
  if (!_eatParticle) return;
  // The callback holds its own reference and tests it when it fires, five seconds later.
  Ref<ParticleSystem> particles = _eatParticle;
  _delayedDisable = Tweens::DelayedCall(StopDelay, {this,
                                                    [particles] {
                                                      if (particles) particles->Stop();
                                                    }})
                        .RealTime();
}

// --- World reactions ---

void PlayHeroAnimation::OnTriggerEnter(Collider& other) {
  if (!_playOnCollision) return;
  // One tag is accepted, the face's or the plane's, so touching with the other does nothing.
  if (other.Object().Tag() != (_collideWithFace ? PlayerFaceTag : PlayerTag)) return;
  PlayHeroAnimationOnly();
}

void PlayHeroAnimation::PlayHeroAnimationOnly() {
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->SetHeroTrigger(triggerName);
}

void PlayHeroAnimation::PlayAnimationByName(const std::string& name) {
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->PlayAnimationByName(name);
}

void HeroObjectAnimation::OnFirstFrame() { _collider = Object().GetComponent<Collider>(); }

void HeroObjectAnimation::OnTriggerEnter(Collider& other) { Meet(other); }

void HeroObjectAnimation::OnCollisionEnter(const Collision& collision) {
  if (collision.other) Meet(*collision.other);
}

void HeroObjectAnimation::Meet(const Collider& other) {
  if (other.Object().Tag() != PlayerTag) return;
  if (!_playWithDelay) {
    Play();
    return;
  }
  // Meeting the hero again during the wait starts the delay over, so several touches give one
  // reaction.
  _delayed.Kill();
  _delayed = Tweens::DelayedCall(_delay, this, &HeroObjectAnimation::Play).RealTime();
}

void HeroObjectAnimation::Play() {
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  if (!hero) return;
  switch (_animation) {
    case Animations::Laugh:
      hero->PlayRandomLaughAnimation();
      break;
    case Animations::Clash:
      hero->PlayClashAnimation();
      break;
    case Animations::Stun:
      hero->PlayStunAnimation();
      break;
  }
}

}  // namespace Planes
