// These keep an object or a value, and hand it on when a wired event says so.
#pragma once

#include "engine/describe/RefMap.h"
#include "kit/events/TypedEvents.h"

namespace CommonBehaviours {

class TransformProvider : public Component, public kit::IProvider<Ref<SceneObject>> {
 public:
  Ref<SceneObject> Get() override { return _target; }

 private:
  Ref<SceneObject> _target;

  ENGINE_COMPONENT(TransformProvider, Component, Fields(_target));
};

class TransformValueSetter : public Component {
 public:
  void CacheTransform(Ref<SceneObject> transform) { _cachedTransform = transform; }
  void SetTransformForTarget(Ref<SceneObject> target) {
    target->GetComponent<kit::IValueSetter<Ref<SceneObject>>>()->SetValue(_cachedTransform);
  }

 private:
  Ref<SceneObject> _cachedTransform;

  ENGINE_COMPONENT(TransformValueSetter, Component,
                   Operations(CacheTransform, SetTransformForTarget));
};

class DynamicParentSetter : public Component, public kit::IValueSetter<Ref<SceneObject>> {
 public:
  void SetValue(Ref<SceneObject> parent) override { _parent = parent; }
  void SetParentForTarget(Ref<SceneObject> target) { target->SetParent(_parent); }

 private:
  Ref<SceneObject> _parent;

  ENGINE_COMPONENT(DynamicParentSetter, Component, Fields(_parent),
                   Operations(SetValue, SetParentForTarget));
};

class Vector2Transmitter : public Component {
 public:
  void Transmit() { _transmitted(_value); }

 private:
  Vec2 _value;
  kit::OrrinVector2Event _transmitted;

  ENGINE_COMPONENT(Vector2Transmitter, Component, Fields(_value, _transmitted),
                   Operations(Transmit));
};

class ObjectTransmitter : public Component {
 public:
  void Cache(Ref<SceneObject> object) { _cachedObject = object; }
  void Transmit() { _transmitted(_cachedObject); }

 private:
  kit::OrrinSceneObjectEvent _transmitted;
  Ref<SceneObject> _cachedObject;

  ENGINE_COMPONENT(ObjectTransmitter, Component, Fields(_transmitted), Operations(Cache, Transmit));
};

// Raises the event that stands for the object it is given; one without an event raises nothing.
class ObjectEventSwitch : public Component {
 public:
  void Raise(Ref<SceneObject> object) {
    if (auto found = _events.find(object); found != _events.end()) found->second();
  }

 private:
  RefMap<SceneObject, Event<>> _events;

  ENGINE_COMPONENT(ObjectEventSwitch, Component, Fields(_events), Operations(Raise));
};

class SceneObjectDestroyerByCollider2D : public Component {
 public:
  void DestroySceneObject(Ref<Collider> collider) { collider->Object().Destroy(); }

 private:
  ENGINE_COMPONENT(SceneObjectDestroyerByCollider2D, Component, Operations(DestroySceneObject));
};

// Stands for the tweens' start-up settings. The engine's tweens have none, so it has nothing to do.
class TweenLog : public Component {
  ENGINE_COMPONENT(TweenLog, Component);
};

}  // namespace CommonBehaviours
