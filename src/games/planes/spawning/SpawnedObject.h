// The objects that the object spawner places in the sky. The spawner adds a `SpawnedObject` to each
// copy of its templates: it tells the spawner when the plane touches it or a tap hits it, counts
// hits, plays the object's trigger, lets the parts of a physics object be knocked off and come
// back, moves the object when its item says so, and reports it away once it has fallen far enough
// behind the camera.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Planes::Environment::Spawning {

enum class SpawnItemType { SINGLE_HIT, MULTIPLE_HIT, PHYSICS, ACCELERATION };

// One entry of what an object spawner places.
struct SpawnItem {
  SpawnItemType type = SpawnItemType::SINGLE_HIT;
  Ref<SceneObject> item;
  // Played on a hit.
  std::string triggerName;
  int hitCount = 1;
  // Seconds before knocked-off parts come back; 0 or less, never.
  float backStateDelay = -1;
  // Seconds their way back takes.
  float backStateTime = -1;
  bool enablePhysics = false;
  bool changeOpacity = false;
  bool move = false;
  float speed = 1;
  bool isLongObject = false;
  // How much further ahead a long object goes.
  float pastOffset = 7;

  ENGINE_RECORD(SpawnItem,
                Fields(type, item, triggerName, hitCount, backStateDelay, backStateTime,
                       enablePhysics, changeOpacity, move, speed, isLongObject, pastOffset));
};

class SpawnedChildsCollisionBridge;

class SpawnedObjectBase : public Component {
 public:
  virtual void Spawn(Vec3 position, Quat rotation, Vec3 moveDirection) {}
  // Rebinds the animator.
  virtual void Reset();
  virtual void SetAnimationTrigger() {}
  virtual void Init(Ref<SceneObject> cameraGo, const SpawnItem& item, float awayDistance,
                    std::string playerTag);
  virtual void OnChildTriggerEnter2D(SpawnedChildsCollisionBridge& child) {}

  // While set, the object stays in flight however far the camera goes.
  bool PauseAway() const { return isPauseAway; }
  void SetPauseAway(bool pause) { isPauseAway = pause; }
  const SpawnItem& GetSpawnItem() const { return _item; }
  Ref<SceneObject> GetCamera() const { return _cameraGo; }
  bool IsAway() const { return isAway; }
  int HitCounter() const { return hitCounter; }

  Event<Ref<SpawnedObjectBase>> OnCollide, OnAway, OnClick, OnReset;

 protected:
  void OnFirstFrame() override;

  SpawnItem _item;
  Ref<SceneObject> _cameraGo;
  Ref<Animator> _anim;
  bool isAway = true;
  bool isPauseAway = false;
  int hitCounter = 0;
  float _awayDistance = 0;
  std::string _playerTag;
  bool _isMoveAllowed = false;
  Vec3 _direction{0};

  ENGINE_COMPONENT(SpawnedObjectBase, Component);
};

class SpawnedObject : public SpawnedObjectBase, public TriggerHandler {
 public:
  void Spawn(Vec3 position, Quat rotation, Vec3 moveDirection) override;
  void Reset() override;
  void SetAnimationTrigger() override;
  void Init(Ref<SceneObject> cameraGo, const SpawnItem& item, float awayDistance,
            std::string playerTag) override;
  void OnChildTriggerEnter2D(SpawnedChildsCollisionBridge& child) override;

  // A tap: a hit without the trigger.
  void OnItemTouched();
  void TapAction() { OnCollide(this); }
  void CheckHitCounter();
  void DisableThisObject() { OnAway(this); }
  void OverTheDelay() { _delayIsOver = true; }
  bool IsPlayer(const SceneObject& other) const { return other.Tag() == _playerTag; }

 private:
  // A second trigger within this time is refused.
  static constexpr float TriggerGuardSeconds = 0.5f;
  static constexpr float KnockedOutSeconds = 1;

  void OnFrame() override;
  void OnLateFrame() override;
  void OnTriggerEnter(Collider& other) override;
  // Every object below this one, at all depths, in the order of the hierarchy.
  std::vector<Ref<SceneObject>> Parts() const;
  Task<> ReturnParts();

  std::vector<Vec3> childsPositions;
  std::vector<Quat> childsRotations;
  std::deque<Ref<SpawnedChildsCollisionBridge>> childsHitted;
  Task<> _returnRoutine;
  bool _delayIsOver = true;

  ENGINE_COMPONENT(SpawnedObject, SpawnedObjectBase,
                   Operations(OnItemTouched, TapAction, CheckHitCounter, DisableThisObject));
};

// One part of a physics object: knocked away by the physics engine, or faded out on contact, and
// brought back by its object.
class SpawnedChildsCollisionBridge : public Component,
                                     public CollisionHandler,
                                     public TriggerHandler {
 public:
  void Init(Ref<SpawnedObjectBase> listener, bool changeOpacity, bool enablePhysics);
  void OnHit();
  void MoveBack(float time, float delay);
  void GetComponents();
  bool IsCollided() const { return isCollided; }

 private:
  void OnCollisionEnter(const Collision& collision) override { OnHit(); }
  void OnCollisionExit(const Collision& collision) override { isCollided = false; }
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

  static constexpr float FadeOutSeconds = 0.1f;

  Ref<SpawnedObjectBase> _listener;
  Vec3 _localInitialPosition{0};
  Vec3 _localInitialRotation{0};
  Ref<SpriteRenderer> _sprite;
  Ref<Body> _body;
  Ref<Collider> _collider;
  bool changeOpacity = true;
  bool enablePhysics = true;
  bool isCollided = false;
  Tween _fade, _move, _turn;

  ENGINE_COMPONENT(SpawnedChildsCollisionBridge, Component, Operations(OnHit));
};

// Shows an explosion where the plane bumped into its object. One explosion plays at a time in the
// whole game: the stored "canExplode" is 0 while one plays.
class PlayParticlesOnCollisionPoint : public Component, public CollisionHandler {
 public:
  static constexpr std::string_view CanExplodeKey = "canExplode";
  static constexpr float ExplosionSeconds = 2.5f;

 private:
  void OnFirstFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  // A recycled object gives the turn back rather than keeping every later explosion away.
  void OnDisable() override;
  void EndExplosion();
  Task<> EndLater();

  Ref<SceneObject> _particle;
  bool _exploding = false;
  Task<> _end;

  ENGINE_COMPONENT(PlayParticlesOnCollisionPoint, Component, Fields(_particle));
};

}  // namespace Planes::Environment::Spawning
