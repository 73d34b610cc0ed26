/*
 * Flies the boat's companion and the gulls with tween sequences, each flight ending in a callback
 * that updates the bird's state. The companion decides every frame, from touches and the state of
 * the boat and hero, whether to come or leave. A gull lands on a target it was given and leaves
 * when FlyOut is called, while the spawner creates gulls and hands them their targets. Each new
 * flight first kills the running one, so its pending callbacks don't count and the flags must be
 * set by hand.
 */
#include "games/boats/creatures/Birds.h"

#include "core/signals/SceneTransition.h"
#include "engine/tween/Tweens.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/boats/zones/SeaShared.h"
#include "ui/widgets/URandom.h"

namespace Boats {

namespace {

void KillTweens(SceneObject& object) { Tweens::Kill(Ref<const Owner>(&object)); }

}  // namespace

void Face(SceneObject& bird, bool right) {
  Vec3 angles = bird.LocalAngles();
  angles.y = right ? 0 : 180;
  bird.SetLocalAngles(angles);
}

bool FacesRight(const SceneObject& bird) {
  // The remainder brings the angle to between -180 and 180, so 350 becomes -10 and counts as
  // right, while 180 counts as left.
  return std::abs(std::remainder(bird.LocalAngles().y, 360.f)) < 90;
}

// --- The boat's companion ---

void BirdFlying::OnFirstFrame() {
  _animator = GetComponent<Animator>();
  BoatDrag* boat = ChosenBoat();
  // A boat that has no place for a bird gets none, and the bird is destroyed before it listens to
  // any signal.
  if (!boat || !boat->BirdPlace()) {
    Object().Destroy();
    return;
  }
  Object().SetParent(boat->BirdPlace());
  Object().SetLocalScale(Vec3(1));
  const bool right = Random::Range(0, 2) == 0;
  Face(Object(), right);
  const Vec3 local = Object().LocalPosition();
  // The start is on the side the bird faces away from, so it looks towards the boat: facing right,
  // it begins at x -25.
  Object().SetLocalPosition({right ? -25.f : 25.f, 20, local.z});
  _canFlyToBoat = true;
  // _isTouched starts out true, so the bird stays away until the first onInactivityAction.
  HeroShared::onActivityAction.Add(this, &BirdFlying::Touched);
  HeroShared::onInactivityAction.Add(this, &BirdFlying::TouchEnded);
  FinishShared::onFinish.Add(this, &BirdFlying::OnFinish);
  SceneTransition::OnSceneLoadStart.Add(this, &BirdFlying::DestroyBird);
}

void BirdFlying::OnDestroy() {
  HeroShared::onActivityAction.RemoveAllOf(this);
  HeroShared::onInactivityAction.RemoveAllOf(this);
  FinishShared::onFinish.RemoveAllOf(this);
  SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
}

bool BirdFlying::CanFlyToBoat() const {
  BoatDrag* boat = ChosenBoat();
  if (!boat || !boat->isBoatSelected || boat->isDraging()) return false;
  Hero* hero = Hero::Current();
  return !(hero && hero->IsUnderWater());
}

void BirdFlying::OnFrame() {
  if (!_canFlyToBoat) return;
  if (!CanFlyToBoat()) {
    // Marking it as touched keeps the bird away after a drag or a dive is over, until the next
    // onInactivityAction clears the flag.
    _isTouched = true;
    if (_isFlyingToBoat) FlyOut();
  } else if (!_isTouched) {
    if (!_isFlyingToBoat) GoToBoat();
  } else if (_isFlyingToBoat) {
    FlyOut();
  }
}

void BirdFlying::GoToBoat() {
  _isFlyingToBoat = true;
  // The flight out may be cut short here, and its callback, which would clear this flag, then
  // never runs.
  _isFlyingOut = false;
  const bool fromLeft = Object().LocalPosition().x < 0;
  Face(Object(), fromLeft);
  KillTweens(Object());
  Ref<SceneObject> self(&Object());
  // The moves are local to the bird's place on the boat, so the bird keeps up with a sailing boat.
  // It takes 3 seconds to a point one unit beside and above the place, then 1.2 seconds to settle.
  Tweens::Sequence()
      .Append(Tweens::LocalMove(self, {fromLeft ? -1.f : 1.f, 1, 0}, 3))
      .AppendCall({this,
                   [this] {
                     if (_animator) _animator->SetBool(_animationParameter, true);
                   }})
      .Append(Tweens::LocalMove(self, Vec3(0), 1.2f));
}

void BirdFlying::FlyOut() {
  _isFlyingToBoat = false;
  _isFlyingOut = true;
  if (_animator) _animator->SetBool(_animationParameter, false);
  const bool right = FacesRight(Object());
  const float d = right ? 1 : -1, distance = right ? 22 : -22;
  KillTweens(Object());
  Ref<SceneObject> self(&Object());
  // The way out is in world coordinates fixed at take-off, although the bird stays a child of its
  // place on the boat.
  const Vec3 at = Object().Position();
  const Vec3 place = Object().Parent() ? Object().Parent()->Position() : at;
  Tweens::Sequence()
      .Append(Tweens::Move(self, {at.x + d, at.y + 1.6f, 0}, 1.2f))
      .Append(Tweens::Move(self, {place.x + distance, place.y + 25, 0}, 5))
      .AppendCall({this, [this] {
                     // The boat may have moved during the flight, so the bird is put beside where
                     // its place is now. Facing right with the place at x 130, it waits at 152,
                     // and the next GoToBoat brings it in from the right.
                     const Vec3 parent =
                         Object().Parent() ? Object().Parent()->Position() : Object().Position();
                     const float distance = FacesRight(Object()) ? 22 : -22;
                     Object().SetPosition({parent.x + distance, Object().Position().y, 0});
                     _isFlyingOut = false;
                   }});
}

void BirdFlying::BirdClick() {
  if (_isFlyingOut) return;
  FlyOut();
  PlayOneShot(_birdFlyAwaySound);
}

void BirdFlying::OnFinish() {
  // FlyOut sets off the last flight, and clearing the flag then keeps OnFrame from calling the
  // bird back.
  FlyOut();
  _canFlyToBoat = false;
}

void BirdFlying::DestroyBird() { Object().Destroy(); }

// --- Gulls ---

void LandingGull::RotateRandomly() {
  _animator = GetComponent<Animator>();
  _boatComeCollider = GetComponent<BoxCollider>();
  _initParent = Object().Parent();
  if (_animator) _animator->SetKeepsStateWhenInactive(true);
  if (Random::Range(0, 2) == 0) {
    Face(Object(), true);
    return;
  }
  Face(Object(), false);
  // A gull that starts facing left is moved across to the other side, by 20 with the default
  // _xOffset of 10. Its collider is mirrored and pushed further out, so an offset of 3 becomes
  // -12.
  Object().SetPosition(Object().Position() + Vec3(2 * _xOffset, 0, 0));
  if (_boatComeCollider) {
    Vec2 offset = _boatComeCollider->Offset();
    offset.x *= -4;
    _boatComeCollider->SetOffset(offset);
  }
}

void LandingGull::Land() {
  if (!target) return;
  _isLanded = false;
  _isFlyingOut = false;
  // The gull stops short on the side it comes from: with the gull at x 20 and the target at 30, it
  // faces right and hovers at local x -1. When both are equal it keeps its facing and uses 1.
  const float tx = target->Position().x, x = Object().Position().x;
  float side = 1;
  if (tx > x) {
    Face(Object(), true);
    side = -1;
  } else if (tx < x) {
    Face(Object(), false);
  }
  // The parent is changed first because both moves are local to the target, so the gull follows a
  // target that moves.
  Object().SetParent(target);
  KillTweens(Object());
  Ref<SceneObject> self(&Object());
  Tweens::Sequence()
      .Append(Tweens::LocalMove(self, {side, 1, 0}, 3).InPhysicsSteps())
      .AppendCall({this,
                   [this] {
                     if (_animator) _animator->SetBool(_isBoatDetected, GetStyle().landedBool);
                   }})
      .Append(Tweens::LocalMove(self, Vec3(0), 1.2f))
      .AppendCall({this, [this] { _isLanded = true; }});
}

// The way off is taken from the facing each time: a stored, negated offset would send every
// second left-facing gull backwards.
void LandingGull::FlyOut() {
  // BirdSit may leave at any moment, even on its way in, while GullOnWaterController must have
  // landed first.
  if (!MayFlyOut()) return;
  const Style style = GetStyle();
  _isLanded = false;
  _isFlyingOut = true;
  if (_animator) _animator->SetBool(_isBoatDetected, style.flyingBool);
  BirdFlyAwayPlaySound();
  // Off the target, the gull no longer moves with it, and the flight below is in world
  // coordinates.
  Object().SetParent(_initParent);
  const bool right = FacesRight(Object());
  const float away = right ? std::abs(_xOffset) : -std::abs(_xOffset);
  const Vec3 at = Object().Position();
  // Here yOffset is taken as a world height. A gull at x 40 facing left, with _xOffset 10, rises
  // towards x 39 and then flies to 30.
  const Vec3 flyAway(at.x + away, yOffset, 0);
  KillTweens(Object());
  OnTakeOff();
  Ref<SceneObject> self(&Object());
  Tweens::Sequence()
      .Append(Tweens::Move(self, {at.x + (right ? 1 : -1), at.y + style.takeOffHeight, 0}, 1.2f))
      .Append(Tweens::Move(self, flyAway, 5).InPhysicsSteps())
      .AppendCall({this, [this] {
                     _isFlyingOut = false;
                     if (_animator) _animator->SetKeepsStateWhenInactive(false);
                   }});
}

void LandingGull::BirdArrivesPlaySound() { PlayOneShot(_birdArriveSound); }
void LandingGull::BirdFlyAwayPlaySound() { PlayOneShot(_birdFlyAwaySound); }

void BirdSit::OnFirstFrame() { RotateRandomly(); }

void BirdSit::OnEnable() {
  // The landed flag outlives a spell of being inactive, so a gull that sits on its buoy goes
  // straight to its idle state.
  if (_isLanded && _animator && _animator->HasState(_gullIdle)) _animator->Play(_gullIdle);
}

void GullOnWaterController::OnFirstFrame() {
  // This has to come before the flight, since it finds the animator and the first parent and may
  // move the gull to the other side.
  RotateRandomly();
  FlyToWater();
}

void GullOnWaterController::OnEnable() {
  // False is the landed value for this kind of gull, the reverse of BirdSit.
  if (_isLanded && _animator) _animator->SetBool(_isBoatDetected, false);
}

void GullOnWaterController::OnTakeOff() {
  if (_bubblesPS) _bubblesPS->Emit(_bubblesEmitCount);
}

// --- Spawners ---

void BirdToBuoy::OnFirstFrame() {
  if (!_isGenerated) Generate();
}

void BirdToBuoy::Generate() {
  if (_birds.empty()) return;
  // The flag is set only when there are templates, so an empty list leaves Generate free to run
  // later.
  _isGenerated = true;
  URandom rand(0, static_cast<int>(_birds.size()) - 1);
  for (const auto& spot : _target) {
    const int index = rand.Next();
    const float d = Random::Range(6.f, 17.f);
    // Three spots in four are skipped, but the template and distance are drawn before the check,
    // so a skipped spot uses up its draws too.
    if (Random::Range(0, 4) != 0 || !spot || _birds[index].key.empty()) continue;
    const Vec3 at = spot->Position();
    Ref<SceneObject> bird =
        Instantiate(_birds[index].key, {.parent = Ref<SceneObject>(&Object()),
                                        .position = Vec3(at.x - d, at.y + yOffset, at.z),
                                        .rotation = Quat(1, 0, 0, 0)});
    if (auto gull = bird->GetComponent<LandingGull>()) {
      // GullOnWaterController lands on its first frame, and Land does nothing without a target, so
      // it must be set by then. A template without a LandingGull just stays where it was put, 6 to
      // 17 units left of the spot.
      gull->target = spot;
      gull->yOffset = yOffset;
    }
  }
}

}  // namespace Boats
