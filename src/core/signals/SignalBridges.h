// Components that join bus signals to events wired in scene data:
//
//   - SignalToSceneEvent:
//       channelDesc: MiniGamesChannel
//       signalDesc: MiniGamesChannel+EffectEndedSignal
//       genericSignalDesc: int
//       eventWithIntData: [{call: Counter.Add}]
#pragma once

#include <string>

#include "core/signals/Bus.h"
#include "core/signals/SceneEvents.h"

namespace VezodOdod::SimpleIoC::Modules::Signals {

// Names one signal of the bus. A name or a payload that does not fit throws `EmptyReference`.
class SignalBridge : public Component {
 public:
  void CheckData() override;

 protected:
  template <class... Payload>
  ASignal<Payload...>& CreateGenericSignal() const {
    auto* signal = dynamic_cast<ASignal<Payload...>*>(&NamedSignal());
    if (!signal) throw EmptyReference(_signalDesc + " carries another payload");
    return *signal;
  }

 private:
  ISignal& NamedSignal() const { return Bus::GetChannel(_channelDesc).GetSignal(_signalDesc); }

  std::string _channelDesc, _signalDesc;

  ENGINE_COMPONENT(SignalBridge, Component, Fields(_channelDesc, _signalDesc));
};

// While enabled, raises the event of the signal's payload at each dispatch.
class SignalToSceneEvent : public SignalBridge {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  // For payload keywords that this class does not know.
  virtual void AddListenerForSignal(const std::string& genericSignalDesc) {}
  virtual void RemoveListenerForSignal(const std::string& genericSignalDesc) {}

 private:
  // False when the keyword is unknown.
  bool Listen(bool listening);
  template <class... Payload>
  bool Relay(bool listening, std::string_view keyword, Event<Payload...>& event);

  // "void", "int", "float", "bool", "string", "Bounds", "Rect", "Vector2", "Vector3",
  // "Collider2D", "Collision2D", "SceneObject" or "PointerEventData".
  std::string _genericSignalDesc;
  Event<> _event;
  SceneEvents::IntSceneEvent _eventWithIntData;
  SceneEvents::FloatSceneEvent _eventWithFloatData;
  SceneEvents::SceneBoolEvent _eventWithBooleanData;
  SceneEvents::SceneStringEvent _eventWithStringData;
  SceneEvents::SceneBoundsEvent _eventWithBoundsData;
  SceneEvents::SceneRectEvent _eventWithRectData;
  SceneEvents::SceneVector2Event _eventWithVector2Data;
  SceneEvents::SceneVector3Event _eventWithVector3Data;
  SceneEvents::SceneCollider2DEvent _eventWithColliderData;
  SceneEvents::SceneCollision2DEvent _eventWithCollisionData;
  SceneEvents::SceneObjectEvent _eventWithSceneObjectData;
  SceneEvents::ScenePointerEvent _eventWithPointerData;

  ENGINE_COMPONENT(SignalToSceneEvent, SignalBridge,
                   Fields(_genericSignalDesc, _event, _eventWithIntData, _eventWithFloatData,
                          _eventWithBooleanData, _eventWithStringData, _eventWithBoundsData,
                          _eventWithRectData, _eventWithVector2Data, _eventWithVector3Data,
                          _eventWithColliderData, _eventWithCollisionData,
                          _eventWithSceneObjectData, _eventWithPointerData));
};

// Lets a wired event dispatch the signal. Operations cannot be overloaded, so each names its
// payload.
class SceneEventToSignal : public SignalBridge {
 public:
  void DispatchSignal() { Send(); }
  void DispatchInt(int arg) { Send(arg); }
  void DispatchFloat(float arg) { Send(arg); }
  void DispatchBool(bool arg) { Send(arg); }
  void DispatchString(const std::string& arg) { Send(arg); }
  void DispatchBounds(Bounds arg) { Send(arg); }
  void DispatchRect(Rect arg) { Send(arg); }
  void DispatchVector2(Vec2 arg) { Send(arg); }
  void DispatchVector3(Vec3 arg) { Send(arg); }
  void DispatchCollider(Ref<Collider> arg) { Send(arg); }
  void DispatchCollision(const Collision& arg) { Send(arg); }
  void DispatchSceneObject(Ref<SceneObject> arg) { Send(arg); }
  void DispatchPointer(const PointerEvent& arg) { Send(arg); }

 private:
  template <class... Payload>
  void Send(const Payload&... payload) {
    CreateGenericSignal<Payload...>().Dispatch(payload...);
  }

  ENGINE_COMPONENT(SceneEventToSignal, SignalBridge,
                   Operations(DispatchSignal, DispatchInt, DispatchFloat, DispatchBool,
                              DispatchString, DispatchBounds, DispatchRect, DispatchVector2,
                              DispatchVector3, DispatchCollider, DispatchCollision,
                              DispatchSceneObject, DispatchPointer));
};

}  // namespace VezodOdod::SimpleIoC::Modules::Signals
