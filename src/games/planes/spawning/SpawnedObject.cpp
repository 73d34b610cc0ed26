/*
 * Carries one reusable sky object through its cycle: Init stores its item and the rest pose of its
 * parts, Reset clears the last flight, Spawn places and activates it, and OnAway hands it back.
 * Reset has to come before Spawn, since it clears the movement flag and stops the return routine
 * that Spawn sets up. Knocked parts report through their bridge into a queue that the routine
 * empties. The explosion component works apart from this and shares one stored flag among its
 * copies.
 */
#include "games/planes/spawning/SpawnedObject.h"

#include "engine/device/KeyValueStore.h"
#include "engine/physics/colliders/Collider.h"

namespace Planes::Environment::Spawning {

namespace {

const DeclaredTag PlayerTag("Player");

// Lists a parent before its children, in a fixed order: the stored poses are matched to the parts
// by index alone.
void CollectParts(const SceneObject& object, std::vector<Ref<SceneObject>>& parts) {
  for (SceneObject& child : object.Children()) {
    parts.push_back(&child);
    CollectParts(child, parts);
  }
}

}  // namespace

void SpawnedObjectBase::OnFirstFrame() { _anim = GetComponent<Animator>(); }

void SpawnedObjectBase::Reset() {
  // Reset can run before the first frame has cached the animator, as it does when the spawner
  // fills its queue, so it is looked up here if need be.
  if (Ref<Animator> animator = _anim ? _anim : GetComponent<Animator>()) animator->Rebind();
}

void SpawnedObjectBase::Init(Ref<SceneObject> cameraGo, const SpawnItem& item, float awayDistance,
                             std::string playerTag) {
  _cameraGo = cameraGo;
  _item = item;
  _awayDistance = awayDistance;
  _playerTag = std::move(playerTag);
}

std::vector<Ref<SceneObject>> SpawnedObject::Parts() const {
  std::vector<Ref<SceneObject>> parts;
  CollectParts(Object(), parts);
  return parts;
}

void SpawnedObject::Init(Ref<SceneObject> cameraGo, const SpawnItem& item, float awayDistance,
                         std::string playerTag) {
  SpawnedObjectBase::Init(cameraGo, item, awayDistance, std::move(playerTag));
  if (_item.type != SpawnItemType::PHYSICS) return;
  // Cleared first, so that a second Init replaces the poses rather than adding to them.
  childsPositions.clear();
  childsRotations.clear();
  for (const Ref<SceneObject>& part : Parts()) {
    childsPositions.push_back(part->LocalPosition());
    childsRotations.push_back(part->LocalRotation());
    if (_item.backStateDelay > 0) {
      part->GetOrAddComponent<SpawnedChildsCollisionBridge>()->Init(this, _item.changeOpacity,
                                                                    _item.enablePhysics);
    }
  }
}

void SpawnedObject::Reset() {
  SpawnedObjectBase::Reset();
  isAway = false;
  isPauseAway = false;
  hitCounter = 0;
  _isMoveAllowed = false;
  _returnRoutine.Stop();
  childsHitted.clear();
  if (_item.type == SpawnItemType::PHYSICS) {
    std::vector<Ref<SceneObject>> parts = Parts();
    // Stops at the shorter list, in case the number of parts has changed since Init.
    for (size_t i = 0; i < parts.size() && i < childsPositions.size(); ++i) {
      parts[i]->SetLocalPosition(childsPositions[i]);
      parts[i]->SetLocalRotation(childsRotations[i]);
    }
  }
  OnReset(this);
}

void SpawnedObject::Spawn(Vec3 position, Quat rotation, Vec3 moveDirection) {
  Object().SetPosition(position);
  Object().SetRotation(rotation);
  if (_item.move) {
    _isMoveAllowed = true;
    _direction = moveDirection;
  }
  Object().SetActive(true);
  if (_item.backStateDelay > 0) {
    _returnRoutine.Stop();
    _returnRoutine = StartRoutine(ReturnParts());
  }
}

Task<> SpawnedObject::ReturnParts() {
  while (true) {
    // One part is sent back per frame: three parts hit together start back over three frames.
    if (!childsHitted.empty()) {
      Ref<SpawnedChildsCollisionBridge> part = childsHitted.front();
      childsHitted.pop_front();
      if (part) part->MoveBack(_item.backStateTime, _item.backStateDelay);
    }
    co_await NextFrame();
  }
}

void SpawnedObject::OnFrame() {
  if (!_isMoveAllowed) return;
  // Only the x of the direction counts, and it runs along the object's own x axis: -1 at speed 2
  // over 0.02 s is a step of -0.04.
  Object().SetPosition(Object().Position() +
                       Object().Rotation() *
                           Vec3(_direction.x * Time::Delta() * _item.speed, 0, 0));
}

void SpawnedObject::OnLateFrame() {
  // isAway holds back further reports until the next Reset, so one flight is reported once from
  // here.
  if (isAway || isPauseAway || !_cameraGo) return;
  if (glm::distance(Object().Position(), _cameraGo->Position()) < _awayDistance) return;
  isAway = true;
  OnAway(this);
}

void SpawnedObject::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other.Object())) OnCollide(this);
}

void SpawnedObject::SetAnimationTrigger() {
  // A refused trigger returns before the count, so touches in quick succession cost a MULTIPLE_HIT
  // object one hit.
  if (!_delayIsOver) {
    Log::Info("Double Animation Detected: {}", Object().Name());
    return;
  }
  if (!_anim || _item.triggerName.empty()) return;
  _anim->SetTrigger(_item.triggerName);
  _delayIsOver = false;
  CheckHitCounter();
  CallAfter(TriggerGuardSeconds, [this] { OverTheDelay(); });
}

void SpawnedObject::CheckHitCounter() {
  if (_item.type != SpawnItemType::MULTIPLE_HIT) return;
  // Only the hit that reaches the count knocks the object out: later ones, before it goes, would
  // hand it back to its spawner a second time.
  if (++hitCounter != _item.hitCount) return;
  // Set at once, so that OnLateFrame cannot report the object as well during the second before it
  // is handed back.
  isAway = true;
  CallAfter(KnockedOutSeconds, [this] { DisableThisObject(); });
}

void SpawnedObject::OnItemTouched() {
  Log::Info("Updated Click");
  if (_item.type != SpawnItemType::PHYSICS && _item.type != SpawnItemType::ACCELERATION)
    CheckHitCounter();
}

void SpawnedObject::OnChildTriggerEnter2D(SpawnedChildsCollisionBridge& child) {
  childsHitted.push_back(&child);
}

void SpawnedChildsCollisionBridge::Init(Ref<SpawnedObjectBase> listener, bool changeOpacity,
                                        bool enablePhysics) {
  // The pose at Init is the one MoveBack returns to, so the part must be at rest when this runs.
  _localInitialPosition = Object().LocalPosition();
  _localInitialRotation = Object().LocalAngles();
  GetComponents();
  _listener = listener;
  this->changeOpacity = changeOpacity;
  this->enablePhysics = enablePhysics;
  if (_body) _body->SetType(enablePhysics ? BodyType::Dynamic : BodyType::Kinematic);
  // A part that only fades becomes a trigger, so the plane passes through it and OnTriggerEnter
  // reports the touch.
  if (_collider && !enablePhysics && changeOpacity) _collider->SetTrigger(true);
}

void SpawnedChildsCollisionBridge::GetComponents() {
  _sprite = GetComponent<SpriteRenderer>();
  _body = GetComponent<Body>();
  _collider = GetComponent<Collider>();
}

void SpawnedChildsCollisionBridge::OnTriggerEnter(Collider& other) {
  if (changeOpacity && !enablePhysics) OnHit();
}

// isCollided keeps a part from entering the queue twice for one knock.
void SpawnedChildsCollisionBridge::OnHit() {
  if (!isCollided && _listener) _listener->OnChildTriggerEnter2D(*this);
  isCollided = true;
  if (changeOpacity && _sprite) {
    // The running fade is stopped first, or two tweens would pull the opacity in different
    // directions.
    _fade.Kill();
    _fade = Tweens::Fade(_sprite, 0, FadeOutSeconds);
  }
}

// With a time of 2 and a delay of 3, the part starts back after 3 s and is home after 5 s. A
// fading part can be queued again only when its fade-in is complete.
void SpawnedChildsCollisionBridge::MoveBack(float time, float delay) {
  if (changeOpacity && _sprite) {
    _fade.Kill();
    _fade = Tweens::Fade(_sprite, 1, time).Delay(delay).OnComplete(this, [this] {
      isCollided = false;
    });
  }
  if (enablePhysics) {
    _move.Kill(), _turn.Kill();
    _move = Tweens::LocalMove(&Object(), _localInitialPosition, time).Delay(delay);
    _turn = Tweens::LocalRotate(&Object(), _localInitialRotation, time).Delay(delay);
  }
}

// Ends the tweens with the part, so none goes on working on a destroyed object.
void SpawnedChildsCollisionBridge::OnDestroy() { _fade.Kill(), _move.Kill(), _turn.Kill(); }

// Frees the turn at the start, so that a 0 left in the store does not block explosions.
void PlayParticlesOnCollisionPoint::OnFirstFrame() { KeyValueStore::SetInt(CanExplodeKey, 1); }

void PlayParticlesOnCollisionPoint::OnCollisionEnter(const Collision& collision) {
  if (!collision.other || collision.other->Object().Tag() != PlayerTag.name) return;
  if (KeyValueStore::GetInt(CanExplodeKey) != 1 || !_particle) return;
  _particle->SetPosition({collision.point.x, collision.point.y, 0});
  _particle->SetActive(true);
  KeyValueStore::SetInt(CanExplodeKey, 0);
  // Marks this copy as the holder of the turn: only the holder gives it back when disabled.
  _exploding = true;
  _end = StartRoutine(EndLater());
}

Task<> PlayParticlesOnCollisionPoint::EndLater() {
  co_await Seconds(ExplosionSeconds);
  EndExplosion();
}

void PlayParticlesOnCollisionPoint::EndExplosion() {
  _exploding = false;
  KeyValueStore::SetInt(CanExplodeKey, 1);
  if (_particle) _particle->SetActive(false);
}

void PlayParticlesOnCollisionPoint::OnDisable() {
  // Stopped before the explosion is ended here, so the routine cannot later end one that another
  // copy has begun.
  _end.Stop();
  if (_exploding) EndExplosion();
}

}  // namespace Planes::Environment::Spawning
