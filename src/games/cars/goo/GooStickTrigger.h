// One end of a mud string: an armed end waits, as a trigger, for a wheel or the road to roll into
// it, and tells its string, which then sticks the end to what came.
#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace Cars {

// What an end sticks to: a collider whose object's name begins with the value's name.
enum class StickToObjects { FrontWheel, MiddleFrontWheel, MiddleRearWheel, RearWheel, Road };

class GooStickTrigger : public Component, public TriggerHandler {
 public:
  static bool Matches(StickToObjects target, std::string_view objectName);

  // Remembers where the end rests now: its parent and local position.
  void Init();
  // Back under the resting parent, where it is in the world, with a splash.
  void ResetParent();
  void ShowParticle();
  Tween MoveToLastPosition(Callback<> onComplete, float seconds);
  // Everything as it was when the end was made.
  void ResetTrigger();

  bool IsActive() const { return _isActive; }
  // Arms or disarms the end, with its trigger.
  void SetIsActive(bool active);
  StickToObjects StickToObject() const { return targetStickObject; }
  void SetStickToObject(StickToObjects target) { targetStickObject = target; }

  // This end and the wheel's or road's collider.
  Event<Ref<SceneObject>, Ref<Collider>> OnEnter;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  bool _isActive = false;
  StickToObjects targetStickObject = StickToObjects::FrontWheel;
  // Spawned where the end lets go.
  Ref<SceneObject> _unstickParticle;

  Ref<SceneObject> _tempParent;
  Vec3 _tempLocalPosition{};
  Ref<SceneObject> _originParent;
  Vec3 _originLocalPosition{};
  bool _originIsActive = false;
  StickToObjects _originTargetStickObject = StickToObjects::FrontWheel;

  ENGINE_COMPONENT(GooStickTrigger, Component,
                   Fields(_isActive, targetStickObject, _unstickParticle, OnEnter),
                   Operations(Init, ResetParent, ShowParticle, ResetTrigger));
};

// On a splash of mud: it goes after a moment.
class GooParticleDestroy : public Component {
 private:
  void OnFirstFrame() override { Object().DestroyAfter(_time); }

  float _time = 0.5f;

  ENGINE_COMPONENT(GooParticleDestroy, Component, Fields(_time));
};

}  // namespace Cars
