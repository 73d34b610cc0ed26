/*
 * Lets penguins be dragged, dropped onto places and brought back once they are out of sight.
 * PenguinDrag holds the state of one penguin, PenguinDrop watches trigger contacts to take or free
 * a place, and PenguinReturn checks each frame whether the penguin has strayed. They work together
 * through the penguin's flags: isDropped and isOnIsland for a place, isComingBack for the way
 * home. Touch pulls the body by a joint, while jumps and returns are tweens on a kinematic body.
 */
#include "games/boats/activities/minigame/Penguins.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/Camera.h"
#include "engine/render/view/Visibility.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"

namespace Boats {

namespace {

// An angle in degrees brought into [-180, 180).
float Signed(float degrees) {
  // The remainder of a negative number is negative, hence the added turn below. 270 becomes 90 and
  // then -90, and -200 becomes -20, 340 and then 160. Exactly 180 comes out as -180.
  float turned = std::fmod(degrees + 180.0f, 360.0f);
  if (turned < 0) turned += 360;
  return turned - 180;
}

}  // namespace

// --- The penguin ---

void PenguinDrag::OnCreate() {
  _sorting = GetComponent<SortingGroup>();
  _animator = Object().GetComponentInChildren<Animator>(Search::All);
  rigid = GetComponent<Body>();
  _collider = GetComponent<Collider>();
  if (rigid) rigid->SetContinuous(true);
  joint = GetComponent<TargetJoint>();
  if (!joint) {
    joint = Object().AddComponent<TargetJoint>();
    // These settings apply only to a joint made here, and one already on the object keeps its own.
    joint->SetFrequency(5);
    joint->SetAutoTarget(false);
  }
  joint->SetEnabled(false);
  _isActive = true;
  touching = false;
  _currentLayer = Object().Layer();
}

void PenguinDrag::OnFirstFrame() {
  _initPosition = Object().LocalPosition();
  _initParent = Object().Parent();
}

Vec3 PenguinDrag::WorldPoint(Vec3 screen) {
  // The main camera is looked up once and kept. With none, the screen point passes through
  // unchanged.
  if (!_cameraMain) _cameraMain = Camera::Main();
  return _cameraMain ? _cameraMain->ScreenToWorld(Vec3(Vec2(screen), 0)) : screen;
}

void PenguinDrag::SetLocalZ(float z) {
  Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({at.x, at.y, z});
}

void PenguinDrag::SetTrigger(bool trigger) {
  if (auto shape = _collider.As<AnyCollider>()) shape->SetTrigger(trigger);
}

void PenguinDrag::StopTweens() { Tweens::Kill(&Object()); }

void PenguinDrag::SetOrder(int order) {
  if (_sorting) _sorting->SetOrder(order);
}

void PenguinDrag::Play() {
  Object().SetLayer(_currentLayer);
  SetTrigger(false);
  if (rigid) rigid->SetType(BodyType::Dynamic);
}

void PenguinDrag::OnTouchBegan(Vec3 point, int touchId) {
  if (isOnIsland) SetLocalZ(-1);
  // A penguin in the middle of its jump to a place cannot be grabbed, as DropToIslandWithAnimation
  // clears _isActive until it lands.
  if (!_isActive) return;
  isOnIsland = false;
  _onDrag();
  isComingBack = false;
  touching = true;
  // A penguin caught on its way home would otherwise be pulled by both the tween and the finger.
  StopTweens();
  Vec3 world = WorldPoint(point);
  // Keeps the spot where the finger took hold: pressed at x 3 on a penguin at x 5, the offset is
  // 2, and a finger moved to 4 asks for 6.
  _offset = Vec2(Object().Position()) - Vec2(world);
  SetOrder(-4);
  if (_animator) _animator->SetBool("IsDragging", true);
  Play();
  if (joint) {
    joint->SetTarget(Vec2(world) + _offset);
    joint->SetEnabled(true);
  }
  if (rigid) rigid->SetFreezeRotation(true);
}

void PenguinDrag::OnTouchMoved(Vec3 point, int touchId) {
  if (!_isActive) return;
  if (joint) joint->SetTarget(Vec2(WorldPoint(point)) + _offset);
  if (rigid && rigid->FreezesRotation()) {
    float rotation = Signed(rigid->Rotation());
    // It leans with its sideways speed, up to 30 degrees, and takes 0.3 of the remaining angle per
    // move. At a speed of 10 an upright penguin turns to 3, then to 5.1.
    float lean = std::clamp(rigid->Velocity().x, -30.0f, 30.0f);
    rigid->SetRotation(rotation + (lean - rotation) * 0.3f);
  }
}

void PenguinDrag::OnTouchEnded(Vec3 point, int touchId) {
  if (!_isActive) return;
  touching = false;
  SetTrigger(false);
  if (rigid) rigid->SetFreezeRotation(false);
  if (joint) joint->SetEnabled(false);
  _onEndDrag();
  if (_animator) _animator->SetBool("IsDragging", false);
}

void PenguinDrag::OnClick() {
  if (!_isActive) return;
  isOnIsland = false;
  _onClick();
  // The click callback may set isOnIsland again, and only then does the penguin go back to the
  // front depth.
  if (isOnIsland) SetLocalZ(-1);
  touching = false;
}

void PenguinDrag::OnTriggerEnter(Collider& other) {
  if (other.Object().Name() == ConstantsBoat::frontWater && _animator) {
    _animator->SetBool("IsSwimming", true);
  }
}

void PenguinDrag::OnTriggerExit(Collider& other) {
  if (other.Object().Name() == ConstantsBoat::frontWater && _animator) {
    _animator->SetBool("IsSwimming", false);
  }
}

void PenguinDrag::ResetRigidbody(bool isKinematic) {
  if (!rigid) return;
  rigid->SetType(isKinematic ? BodyType::Kinematic : BodyType::Dynamic);
  rigid->SetVelocity({0, 0});
  rigid->SetAngularVelocity(0);
}

void PenguinDrag::ResetTransform() {
  Object().SetParent(_initParent);
  Object().SetLocalPosition(_initPosition);
  Object().SetLocalRotation({1, 0, 0, 0});
  Object().SetLocalScale(Vec3(1));
}

void PenguinDrag::DropToIsland(Ref<SceneObject> parent) {
  isDropped = true;
  SetOrder(-7);
  Object().SetParent(parent);
  SetTrigger(true);
  // Comes after the new parent is set, since the position is local to that parent and zero means
  // the centre of the place.
  Object().SetLocalPosition({0, 0, 0});
  Object().SetLocalRotation({1, 0, 0, 0});
}

void PenguinDrag::DropToIslandWithAnimation(Ref<SceneObject> parent, Callback<> onComplete) {
  isDropped = true;
  SetOrder(-7);
  Object().SetParent(parent);
  SetTrigger(true);
  // Closed to touch until the jump ends and the callback below opens it again.
  _isActive = false;
  StopTweens();
  // Held still while it jumps, so that its fall does not fight the jump.
  ResetRigidbody(true);
  Ref<SceneObject> self = &Object();
  Tweens::Rotate(self, {0, 0, 0}, DropSeconds);
  Tweens::PunchScale(self, {0.2f, -0.1f, 0}, DropSeconds, 1, 1);
  Tweens::LocalJump(self, {0, 0, -1}, 1, 1, DropSeconds)
      .OnComplete(Callback<>(this, [this, onComplete = std::move(onComplete)] {
        isOnIsland = true;
        _isActive = true;
        ResetRigidbody(true);
        if (onComplete) onComplete();
      }));
}

void PenguinDrag::DropOut() {
  isDropped = false;
  Object().SetParent(_initParent);
}

float PenguinDrag::GetDistanceWithCameraX() const {
  Ref<Camera> camera = Camera::Main();
  return camera ? Object().Position().x - camera->Object().Position().x : 0;
}

float PenguinDrag::GetDistanceWithCameraY() const {
  Ref<Camera> camera = Camera::Main();
  return camera ? Object().Position().y - camera->Object().Position().y : 0;
}

void PenguinDrag::ComeBack() {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Stays set through both tweens, so that PenguinReturn does not start the return anew each
  // frame.
  isComingBack = true;
  Object().SetLocalRotation({1, 0, 0, 0});
  ResetRigidbody(true);
  StopTweens();
  float cameraX = camera->Object().Position().x;
  // Returns from the side on which it left: with the camera at x 4, a penguin at 6 goes to 19 and
  // one at 2 goes to -11.
  float x = Object().Position().x > cameraX ? cameraX + 15 : cameraX - 15;
  Ref<SceneObject> self = &Object();
  Tweens::Move(self, {x, -4.5f, -1}, ComeBackSeconds).OnComplete(Callback<>(this, [this, self] {
    Object().SetLocalRotation({1, 0, 0, 0});
    // Dynamic again for the second leg, in which the tween leads only the local x.
    ResetRigidbody(false);
    Tweens::LocalMoveX(self, Random::Range(-0.5f, 0.5f), SwimHomeSeconds)
        .OnComplete(Callback<>(this, [this] { isComingBack = false; }));
  }));
}

void PenguinDrag::ResetPenguin() {
  isDropped = false;
  isOnIsland = true;
  _isActive = true;
  isComingBack = false;
  SetOrder(-7);
  // A tween still running could move the penguin off the position restored below.
  StopTweens();
  if (_animator) _animator->Rebind();
  ResetRigidbody(true);
  ResetTransform();
  SetTrigger(true);
  // Switched on again: a penguin whose collider stayed off could never be picked up.
  if (_collider) _collider->SetEnabled(true);
}

// --- The places ---

Ref<PenguinDrag> PenguinDrop::PenguinOf(Collider& other) const {
  // Matches the start of the name, so that penguins with different endings all count.
  if (!other.Object().Name().starts_with(_penguin)) return {};
  return other.Object().GetComponent<PenguinDrag>();
}

void PenguinDrop::OnTriggerEnter(Collider& other) {
  Ref<PenguinDrag> penguin = PenguinOf(other);
  if (!penguin || _isDropped) return;
  // Only a penguin held by a finger becomes a candidate, so one that merely drifts through is not
  // taken.
  if (penguin->IsTouching()) _enteredPenguinDrag = penguin;
}

void PenguinDrop::OnTriggerStay(Collider& other) {
  Ref<PenguinDrag> penguin = PenguinOf(other);
  if (!penguin || _isDropped || !_enteredPenguinDrag || penguin != _enteredPenguinDrag) return;
  // The drop waits for the finger to let go inside the place, and isDropped keeps out a penguin
  // that another place has already taken.
  if (!penguin->IsTouching() && !penguin->isDropped) DropIn(penguin, true);
}

void PenguinDrop::OnTriggerExit(Collider& other) {
  Ref<PenguinDrag> penguin = PenguinOf(other);
  if (!penguin) return;
  if (penguin == _enteredPenguinDrag) _enteredPenguinDrag = {};
  // Only the penguin that sits here frees the place by leaving. One passing through changes
  // nothing.
  if (penguin == _droppedPenguinDrag) {
    _isDropped = false;
    penguin->DropOut();
    _droppedPenguinDrag = {};
    _enteredPenguinDrag = {};
  }
}

void PenguinDrop::DropIn(Ref<PenguinDrag> penguin, bool withAnimation) {
  if (!penguin) return;
  // Taken at once, before the jump ends, so that no second penguin can be dropped here meanwhile.
  _isDropped = true;
  _enteredPenguinDrag = {};
  if (withAnimation) {
    penguin->DropToIslandWithAnimation(&Object(),
                                       Callback<>(this, [this, penguin] { OnDroppedIn(penguin); }));
  } else {
    _droppedPenguinDrag = penguin;
    penguin->DropToIsland(&Object());
  }
}

// Recorded only on landing, so that leaving the trigger in mid-jump does not count as leaving the
// place.
void PenguinDrop::OnDroppedIn(Ref<PenguinDrag> penguin) { _droppedPenguinDrag = penguin; }

void PenguinDrop::DropOut(Ref<PenguinDrag> penguin) {
  _isDropped = false;
  if (penguin) penguin->DropOut();
}

void PenguinDrop::DropInDefaultPenguin() { DropIn(_defaultPenguinDrag, false); }

// --- The way back ---

void PenguinReturn::OnCreate() {
  _spriteRenderer = GetComponent<Renderer>();
  if (Ref<SceneObject> parent = Object().Parent()) {
    // The penguin is expected two levels above this object. If it is not there, OnFrame does
    // nothing.
    if (Ref<SceneObject> penguin = parent->Parent())
      _penguinDrag = penguin->GetComponent<PenguinDrag>();
  }
}

void PenguinReturn::OnFrame() {
  if (!_penguinDrag || _penguinDrag->isOnIsland || _penguinDrag->isComingBack) return;
  // The distances matter only once the renderer is out of sight, so a visible penguin is never
  // fetched back.
  if (_spriteRenderer && IsInSight(*_spriteRenderer)) return;
  float dy = _penguinDrag->GetDistanceWithCameraY();
  float dx = _penguinDrag->GetDistanceWithCameraX();
  if (dy > FarAway) _penguinDrag->ResetRigidbody(false);
  // Fetched when far below, far to either side, or out of sight at about the camera's height. One
  // that is too high is made dynamic above so that it can fall, unless it is also far to the side,
  // where ComeBack has the last word.
  if (dy < -FarAway || std::abs(dx) > FarAway || std::abs(dy) <= Near) _penguinDrag->ComeBack();
}

}  // namespace Boats
