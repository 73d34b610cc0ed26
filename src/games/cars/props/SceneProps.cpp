/*
 * Answers contacts between the car and the props along the way: trigger and collision hooks decide
 * whether a car, a wheel or something on the cars' layer has touched, then start particles,
 * sounds, tweens or animator states. The predicates in the unnamed namespace sort by tag, name and
 * layer, and CarBody and ParentBody supply the velocity that sets direction or strength. Several
 * props latch after a hit through a flag, a disabled collider or a time stamp, some for good and
 * others until a timer or a reset method releases them. Other methods, such as Jump or
 * ResetAnimation, act only when called.
 */
#include "games/cars/props/SceneProps.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/Layers.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/sounds/CarsSounds.h"
#include "games/vehicles/sounds/Sound.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Cars {

namespace {

bool IsCar(const SceneObject& object) { return object.Tag() == ConstantsCars::Car; }
// Matches by part of the object's name, case included: "RearWheel" passes, "rearwheel" does not.
// Renaming a wheel object therefore changes which props react to it.
bool IsWheel(const SceneObject& object) { return object.Name().find("Wheel") != std::string::npos; }
bool OnCarsLayer(const SceneObject& object) { return object.Layer() == engine::Layers::Cars; }

void Play(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

// The car's body: the kept car's, or else the one that the touching collider belongs to.
Ref<Body> CarBody(const Collider& touching) {
  // Prefers the body of CarWheel::instance, so the body returned need not be the one that touched.
  // It can be empty, and callers test for that.
  if (Ref<CarWheel> drive = CarWheel::instance; drive && drive->rb2d) return drive->rb2d;
  return touching.GetBody();
}

// A wheel's body sits on the wheel's object; the car's on its parent.
Ref<Body> ParentBody(const SceneObject& wheel) {
  if (Ref<SceneObject> parent = wheel.Parent()) return parent->GetComponent<Body>();
  return {};
}

bool CarIsHeldInView() {
  Ref<CarWheel> drive = CarWheel::instance;
  return drive && drive->isDragging() && drive->isPressedInCamera;
}

}  // namespace

void ConesFirework::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object())) return;
  for (const Ref<ParticleSystem>& each :
       {ConeFirework, ConeFirework1, ConeFirework2, ConeFirework3}) {
    Play(each);
  }
  if (ConeSound) ConeSound->Play();
}

void CrackAnimation::SetIntAnimation(int id) {
  // The id is appended to the stored prefix, so with a prefix of "Crack" an id of 2 fires the
  // trigger "Crack2"; the animator needs a trigger for each id that is passed in.
  if (_animator) _animator->SetTrigger(_crack + std::to_string(id));
}

void Dandelion::OnEnable() {
  // Remembers the undisturbed sideways drift, since a hit overwrites it and Regrow has to put it
  // back.
  if (dandelionParticle) initialVelocity = dandelionParticle->velocity.x;
}

void Dandelion::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object()) || engine::Time::Now() < delay) return;
  // Here delay is a moment, not a length: the clock time before which further touches are ignored.
  // Regrow sets it to 0, which opens the gate early if it runs before the cooldown is over.
  delay = static_cast<float>(engine::Time::Now()) + Cooldown;
  // Child(1) is the second child, hence the test for more than one.
  if (Object().ChildCount() > 1) Object().Child(1)->SetActive(false);
  if (dandelionParticle) {
    dandelionParticle->StopAndClear();
    dandelionParticle->Play();
    Ref<Body> car = CarBody(other);
    // The seeds drift the way the car goes, at a fraction of its speed; the sign of the velocity
    // is kept, and no body means no drift.
    dandelionParticle->velocity.x = car ? car->Velocity().x / SeedDrift : 0;
  }
  CallAfter(RegrowSeconds, &Dandelion::Regrow);
}

void Dandelion::Regrow() {
  if (dandelionParticle) dandelionParticle->velocity.x = initialVelocity;
  if (Object().ChildCount() > 1) Object().Child(1)->SetActive(true);
  delay = 0;
}

void FallingStar::OnFirstFrame() {
  // The star stays at zero size until a car touches the trigger, so it is not seen beforehand.
  if (_star) _star->SetLocalScale(Vec3(0));
  // Growing takes the first third of the fall: one second of a three second fall. The same time is
  // used again for shrinking after it lands.
  _starScaleDuration = _fallDuration / 3;
  if (!_collider2D) _collider2D = GetComponent<BoxCollider>();
  _sound = GetComponent<Vehicles::Sound>();
}

void FallingStar::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object())) return;
  // One touch is enough; a second one during the fall would start competing tweens and mirror the
  // tail again.
  if (_collider2D) _collider2D->SetEnabled(false);
  float endX = _xEndPosition, angle = _starRotation;
  // With the car to the right of the star the whole path is mirrored: an end x of -8 becomes 8, a
  // rotation of 30 becomes 210, and the tail changes sides.
  if (Ref<CarView> car = CarView::instance;
      car && car->Object().Position().x > Object().Position().x) {
    if (_tail) {
      Vec3 tail = _tail->LocalPosition();
      _tail->SetLocalPosition({-tail.x, tail.y, tail.z});
    }
    endX = -endX;
    angle += 180;
  }
  if (_star) _star->SetLocalAngles({0, 0, angle});
  if (_trail) _trail->SetEmitting(true);
  if (_star) Tweens::Scale(_star, 1, _starScaleDuration);
  if (_sound) _sound->PlaySound();
  Tweens::LocalMove(Object(), {endX, _yEndPosition, 0}, _fallDuration)
      .Ease(engine::Ease::Linear)
      .OnComplete({this, [this] {
                     if (_trail) _trail->SetEmitting(false);
                     if (_star) Tweens::Scale(_star, 0, _starScaleDuration);
                     Play(_explosionParticles);
                   }});
}

void GiftExploding::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object()) && !IsWheel(other.Object())) return;
  if (explode) {
    Ref<Body> hitter = other.GetBody();
    // A hitter without a body, or one at rest, counts as going forwards, so the pieces fly towards
    // positive x.
    bool forwards = !hitter || hitter->Velocity().x >= 0;
    explode->force = {forwards ? Throw : -Throw, 0, 0};
    explode->Play();
  }
  if (soundFX) soundFX->Play();
  Object().SetActive(false);
}

// The icicle goes through three states: hanging, falling once a car has touched it, and broken
// once it meets the road. ResetIce leads from broken back to hanging, using the local position
// saved here.
void IceloopIcicleFallAndBreak::OnCreate() {
  _spriteRenderer = GetComponent<SpriteRenderer>();
  _body2D = GetComponent<Body>();
  Vec3 local = Object().LocalPosition();
  _initialPosIce = {local.x, local.y};
  _source = Object().AddComponent<AudioSource>();
  _source->SetPlayOnEnable(false);
  _source->SetLoop(false);
}

void IceloopIcicleFallAndBreak::OnTriggerEnter(Collider& other) {
  if (isBroken) return;
  if (IsCar(other.Object())) {
    PlayOne(hitsAudioClips);
    Fall();
  }
  if (other.Object().Tag() == ConstantsCars::Road) {
    PlayOne(breaksAudioClips);
    Break();
  }
}

void IceloopIcicleFallAndBreak::Fall() {
  isFalling = true;
  if (!_body2D) return;
  // The type is changed before the force is applied, because a static or kinematic body does not
  // respond to forces.
  _body2D->SetType(engine::BodyType::Dynamic);
  _body2D->AddForce({0, -_speed});
}

void IceloopIcicleFallAndBreak::Break() {
  // Touching the road counts only after a car has set the icicle falling, so one that hangs
  // against the road does not break.
  if (!isFalling) return;
  isBroken = true;
  if (_body2D) {
    // A kinematic body keeps whatever velocity it has, so both velocities are cleared or the
    // hidden icicle would go on moving.
    _body2D->SetType(engine::BodyType::Kinematic);
    _body2D->SetVelocity({0, 0});
    _body2D->SetAngularVelocity(0);
  }
  Play(_icePiecesParticle);
  if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
}

void IceloopIcicleFallAndBreak::PlayOne(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  // A request that comes while a clip is still playing is dropped, not queued.
  if (!_source || _source->IsPlaying() || clips.empty()) return;
  _source->SetClip(Random::Pick(clips));
  _source->SetPitch(Random::Range(minPitch, maxPitch));
  _source->SetMaxDistance(maxDistance);
  _source->Play();
}

void IceloopIcicleFallAndBreak::ResetIce() {
  // An icicle still in the air is left alone; only a broken one is hung up again.
  if (!isBroken) return;
  if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
  Object().SetLocalPosition({_initialPosIce.x, _initialPosIce.y, 0});
  if (_body2D) _body2D->SetType(engine::BodyType::Static);
  isBroken = false;
  isFalling = false;
}

void Bouncer::OnCreate() {
  _animator = GetComponent<Animator>();
  _boxCollider2D = GetComponent<BoxCollider>();
}

void Bouncer::Bounce(Body& car, bool impulse) {
  // Clearing the vertical speed makes the bounce independent of how hard the car came down: (8,
  // -12) becomes (8, 0) before the push, and the forward speed is kept.
  car.SetVelocity({car.Velocity().x, 0});
  // The same force value serves two units. An impulse changes the speed at once, while a force
  // acts over a physics step, so a value tuned for Jelly does not carry over to Trampline.
  if (impulse) {
    car.AddImpulse({0, force});
  } else {
    car.AddForce({0, force});
  }
  if (_animator && isRebindAnimation) _animator->Rebind();
  // Prevents a second bounce from the same contact. The collider stays off until SwitchOnCollider
  // is called, and the animator flag stays set until ResetParametr is called.
  if (_boxCollider2D) _boxCollider2D->SetEnabled(false);
  if (auto sound = GetComponent<Vehicles::Sound>()) sound->PlaySound();
  if (_animator && !parametr.empty()) _animator->SetBool(parametr, true);
}

void Bouncer::ResetParametr() {
  if (_animator && !parametr.empty()) _animator->SetBool(parametr, false);
}

void Bouncer::SwitchOnCollider() {
  if (!_boxCollider2D) _boxCollider2D = GetComponent<BoxCollider>();
  if (_boxCollider2D) _boxCollider2D->SetEnabled(true);
}

void Jelly::OnTriggerEnter(Collider& other) {
  // A car held by the child is not thrown out of the hand.
  if (CarIsHeldInView()) return;
  if (!IsCar(other.Object()) && !OnCarsLayer(other.Object())) return;
  if (Ref<Body> car = CarBody(other)) Bounce(*car, true);
}

void Trampline::OnTriggerStay(Collider& other) {
  // Stay events repeat while the car overlaps, so the collider's enabled state tells whether this
  // bounce has already been given.
  if (!OnCarsLayer(other.Object()) || !_boxCollider2D || !_boxCollider2D->IsEnabled()) return;
  float apart = other.WorldBounds().Center().x - _boxCollider2D->WorldBounds().Center().x;
  // Waits until the centre of the touching collider is near the middle of the trampoline, so a car
  // that only brushes the edge is not thrown.
  if (std::abs(apart) >= CentreReach) return;
  Ref<CarWheel> drive = CarWheel::instance;
  if (shouldDisableCarDrag && drive) {
    drive->StopDragCar();
    drive->canDragCar = false;
    // Restarts the wait, so an earlier timer cannot allow dragging again too soon after a later
    // bounce.
    _delay.Stop();
    _delay = CallAfter(NoDragSeconds, &Trampline::AllowDrag);
  }
  if (Ref<Body> car = CarBody(other)) Bounce(*car, false);
}

void Trampline::AllowDrag() {
  if (Ref<CarWheel> drive = CarWheel::instance) drive->canDragCar = true;
}

void JumpingPlatform::OnCollisionExit(const Collision& collision) {
  if (!collision.other) return;
  const SceneObject& wheel = collision.other->Object();
  if (!IsWheel(wheel)) return;
  double now = engine::Time::Now();
  if (now - timePlayed < delay) return;
  Ref<Body> body = wheel.GetComponent<Body>();
  Ref<CarWheel> drive = CarWheel::instance;
  if (!body || std::abs(body->Velocity().x) < LeastSpeed || (drive && drive->isDragging())) return;
  float vx = body->Velocity().x;
  const std::string& name = wheel.Name();
  // The last wheel to leave is the one that counts: the rear wheel when going right, the front
  // wheel when going left. The other wheel leaves timePlayed as it was and so does not start the
  // delay.
  bool rearOff = name.find("Rear") != std::string::npos && vx > 0;
  bool frontOff = name.find("Front") != std::string::npos && vx < 0;
  if (rearOff || frontOff) timePlayed = static_cast<float>(now);
}

void OnColliderPlayAnimation::OnCreate() {
  _animator = GetComponent<Animator>();
  if (!_animator) {
    SetEnabled(false);
    return;
  }
  // Playing once takes precedence: with isPlayOnce set, the parameter name is not looked at. With
  // neither choice the component disables itself and its contact handlers do nothing.
  if (isPlayOnce) {
    _animator->SetEnabled(false);
    return;
  }
  _isParameter = !boolParameterValue.empty();
  if (!_isParameter) SetEnabled(false);
}

// Contacts reach disabled components too: one that switched itself off stays still.
void OnColliderPlayAnimation::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || !_animator || !IsCar(other.Object())) return;
  _animator->SetEnabled(true);
  if (_isParameter) {
    _animator->SetBool(boolParameterValue, true);
  } else if (isPlayOnce) {
    // Switching the collider off is what makes the animation start a single time.
    if (auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
  }
}

void OnColliderPlayAnimation::OnTriggerExit(Collider& other) {
  if (!IsEnabled() || !_animator || !IsCar(other.Object())) return;
  if (_isParameter) _animator->SetBool(boolParameterValue, false);
}

void Mole::OnDisable() {
  if (animator) animator->SetEnabled(false);
}

void Mole::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object()) || !animator) return;
  // A mole already on its way is not restarted. It can start again when its animator is off or has
  // come back to the "MoleInHole" state.
  if (animator->IsEnabled() && !animator->CurrentState(0).IsName("MoleInHole")) return;
  animator->SetEnabled(true);
  animator->Play("Mole");
  if (audioSource) audioSource->Play();
}

void OffPhysics::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  SceneObject& other = collision.other->Object();
  if (!IsCar(other) && !IsWheel(other)) return;
  _go = other;
  if (!_thisC2D) _thisC2D = GetComponent<Collider>();
  if (auto own = GetComponent<Body>()) {
    Ref<Body> car = CarBody(*collision.other);
    // The prop is knocked the way the car travels; a car at rest, or no body at all, sends it to
    // the right.
    bool left = car && car->Velocity().x < 0;
    own->AddForce({left ? -Knock : Knock, Lift});
  }
  if (!_thisC2D) return;
  // After the knock the prop must no longer hold the car back, so contact is ignored for the
  // colliders found under the touched object and for the one found through its parents.
  for (const Ref<Collider>& each : other.GetComponentsInChildren<Collider>(Search::All)) {
    each->Ignore(*_thisC2D);
  }
  if (Ref<Collider> above = other.GetComponentInParent<Collider>(Search::All)) {
    above->Ignore(*_thisC2D);
  }
}

void PlayAnimation::OnDisable() {
  if (animator) animator->SetEnabled(false);
}

void PlayAnimation::OnTriggerEnter(Collider& other) {
  // An enabled animator means the animation is under way, so further contacts are ignored until
  // DisableAnimator or OnDisable switches it off.
  if (!IsCar(other.Object()) || !animator || animator->IsEnabled()) return;
  animator->Rebind();
  animator->SetEnabled(true);
}

void PlayAnimation::OnPointerClick(PointerEvent&) {
  // Unlike a contact, a click does not rebind first, so the animator goes on from the state it is
  // in.
  if (animator && !animator->IsEnabled()) animator->SetEnabled(true);
}

void PlayAnimation::DisableAnimator() {
  if (!animator) return;
  animator->Rebind();
  animator->SetEnabled(false);
}

void Penguin::OnFirstFrame() {
  _body2D = GetComponent<Body>();
  _polygonCollider2D = GetComponent<PolygonCollider>();
  _animator = GetComponent<Animator>();
  // Keeps the penguin upright until a car hits it; the flight lifts this lock and the landing sets
  // it again.
  if (_body2D) _body2D->SetFreezeRotation(true);
}

void Penguin::OnCollisionEnter(const Collision& collision) {
  // _isAnimate is never cleared here, so a penguin flies once. That also lets the force below be
  // changed in place without adding up over several hits.
  if (_isAnimate || !collision.other || !OnCarsLayer(collision.other->Object())) return;
  _isAnimate = true;
  // Removed at once, so this collider cannot block the car or report another hit during the
  // flight.
  if (_polygonCollider2D) _polygonCollider2D->DestroyComponentNow();
  if (_animator) _animator->SetBool("isFly", true);
  if (auto sounds = GetComponent<PenguinSounds>()) {
    sounds->EnableSound();
    sounds->PlaySoundClip(soundIndexOnFly);
  }
  Vec3 at = Object().Position();
  Object().SetPosition({at.x, at.y, FlyingDepth});
  Ref<Body> car = CarBody(*collision.other);
  bool right = car && car->Velocity().x > 0;
  forceOnCollision.x += Random::Range(0, ExtraPushRange);
  if (_body2D) {
    _body2D->SetFreezeRotation(false);
    // A penguin thrown right spins clockwise, which is negative, and one thrown left the other
    // way. A car at rest, or without a body, throws it left.
    _body2D->SetAngularVelocity(right ? -rotateAngle : rotateAngle);
    _body2D->SetVelocity({0, 0});
    _body2D->AddImpulse({right ? forceOnCollision.x : -forceOnCollision.x, forceOnCollision.y});
  }
  if (auto group = GetComponent<engine::SortingGroup>()) group->SetOrder(FlyingOrder);
}

void Penguin::OnTriggerEnter(Collider& other) {
  if (!_isAnimate || !_body2D || other.Object().Tag() != ConstantsCars::Road) return;
  _body2D->SetVelocity({0, 0});
  _body2D->SetFreezeRotation(true);
  if (_animator) _animator->SetBool("isFly", false);
  if (auto sounds = GetComponent<PenguinSounds>()) sounds->PlaySoundClip(soundIndexPadenieVsneg);
  Play(particle);
  // The field is emptied before the body is destroyed, so a later road contact stops at the test
  // on top and does not land the penguin twice.
  std::exchange(_body2D, {})->DestroyComponentNow();
}

void Penguin::OnFrame() {
  // Only a penguin that has been hit is removed, once it has dropped below the lowest height.
  if (_isAnimate && Object().Position().y < LowestY) Object().Destroy();
}

void PlayCakeAnimation::PlayCakeAnimationHero() {
  if (auto player = Fenra::Common::SoundsPlayer::Instance; player && cakeSound) {
    player->PlaySoundOneShot(cakeSound, splashVol);
  }
  if (Ref<HeroAnimation> hero = HeroAnimation::instance) hero->Play("Cake");
}

void PlayRandomAnimation::PlayAnimation() {
  if (!_animator) return;
  if (!parametrBool.empty()) _animator->SetBool(parametrBool, true);
  UpdateRandomNumber();
}

void PlayRandomAnimation::ResetAnimation() {
  if (_animator && !parametrBool.empty()) _animator->SetBool(parametrBool, false);
}

void PlayRandomAnimation::UpdateRandomNumber() {
  if (!_animator || parametrInt.empty() || maxRandomValue <= 0) return;
  _animator->SetInt(parametrInt, Random::Range(0, maxRandomValue));
}

void RandomIndexPicker::OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) {
  Pick(animator, "RandomIndex", 1);
}

void RandomIndexPicker::Pick(Animator& animator, const std::string& parameter, int count) {
  // A count of 1 or less leaves nothing to draw and gives index 1.
  _randomIndex = count > 1 ? Random::Range(1, count) : 1;
  animator.SetInt(parameter, _randomIndex);
}

void RedCraneCar::OnPointerClick(PointerEvent&) {
  if (_canPlay && _animator) _animator->SetTrigger(parametr);
}

void SnowKidsAnimation::Jump() {
  Tweens::LocalMove(Object(), {jumpPoint.x, jumpPoint.y, 0}, JumpSeconds);
  if (!shouldRotate) return;
  // The somersault follows the facing: a positive x scale turns by -360 degrees, a mirrored kid by
  // 360.
  float turn = Object().LocalScale().x > 0 ? -360.f : 360.f;
  // A full turn ends where it began, so a shortest path would not move at all; Turn::Full and
  // Relative make it go all the way round from the current angle.
  Tweens::LocalRotate(Object(), {0, 0, turn}, TurnSeconds, engine::Tweens::Turn::Full).Relative();
}

void SnowKidsAnimation::Fall() {
  Tweens::LocalMove(Object(), {fallPoint.x, fallPoint.y, 0}, FallSeconds);
}

void SnowKidsAnimation::Move() {
  // The first call sets the flag and goes on; later ones return, so the object is not sent off and
  // destroyed twice.
  if (std::exchange(_isAnimate, true)) return;
  // Ends a Jump or Fall still running, which would pull the same position elsewhere.
  Tweens::Kill(Object());
  Tweens::Scale(Object(), 0, MoveSeconds);
  Tweens::LocalMove(Object(), {movePoint.x, movePoint.y, 0}, MoveSeconds)
      .OnComplete({this, [this] { Object().Destroy(); }});
}

void SnowFollow::OnFrame() {
  // Only x follows the target; the height is fixed, so the snow does not bob with jumps.
  if (targetFollow) Object().SetPosition({targetFollow->Position().x, Height, 0});
}

void StoneLandAnimation::OnTriggerEnter(Collider& other) {
  if (IsCar(other.Object())) SetWeights(1);
}

void StoneLandAnimation::OnTriggerExit(Collider& other) {
  if (IsCar(other.Object())) SetWeights(0);
}

void StoneLandAnimation::SetWeights(float weight) {
  if (!stoneland) return;
  // Layer 0, the base, keeps its weight. An animator with three layers has only 1 and 2 changed.
  for (int layer = 1; layer <= 3 && layer < stoneland->LayerCount(); ++layer) {
    stoneland->SetLayerWeight(layer, weight);
  }
}

void ToysHomeController::OnCreate() { _animator = GetComponent<Animator>(); }

void ToysHomeController::TriggerEnter(int layerIndex) { FadeLayer(layerIndex, 1); }

void ToysHomeController::TriggerExit(int layerIndex) { FadeLayer(layerIndex, 0); }

void ToysHomeController::FadeLayer(int layer, float weight) {
  // One tween is shared by all layers, so a new fade ends the running one even if it belonged to
  // another layer, and an index out of range ends it too.
  _sequence.Kill();
  if (!_animator || layer < 0 || layer >= _animator->LayerCount()) return;
  Ref<Animator> animator = _animator;
  // Starts from the present weight: leaving when a layer has reached 0.4 fades from 0.4 to 0
  // without a jump.
  _sequence = Tweens::Value<float>(this, _animator->LayerWeight(layer), weight, FadeSeconds,
                                   [animator, layer](float value) {
                                     if (animator) animator->SetLayerWeight(layer, value);
                                   });
}

void TreeLeafFall::OnTriggerStay(Collider& other) {
  if (!IsWheel(other.Object()) || !leaf) return;
  Ref<Body> car = ParentBody(other.Object());
  if (!car || std::abs(car->Velocity().x) < LeastSpeed) return;
  double now = engine::Time::Now();
  // Stay events repeat while the wheel is inside, so this spaces the leaf bursts. The time is
  // taken only when leaves are really played; slow passes do not use up the wait.
  if (now - lastGen < delay) return;
  leaf->Object().SetPosition(Object().Position() + offset);
  leaf->Play();
  lastGen = now;
}

void WaterParticles::OnTriggerEnter(Collider& other) {
  if (!IsWheel(other.Object())) return;
  Ref<Body> car = ParentBody(other.Object());
  if (!car || std::abs(car->Velocity().x) < LeastSpeed) return;
  if (splash) {
    // Colour and place are set before Play, so the new drops start at this wheel in this water's
    // colour.
    splash->SetColor(color);
    splash->Object().SetPosition(other.Object().Position() + offset);
    splash->Play();
  }
  if (soundFX) {
    // A fresh pitch for each splash keeps two wheels in a row from sounding the same.
    soundFX->SetPitch(Random::Range(LowPitch, HighPitch));
    soundFX->Play();
  }
}

}  // namespace Cars
