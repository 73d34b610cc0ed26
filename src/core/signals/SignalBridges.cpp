/*
 * Connects the bus signal named in scene data to the one event field that its payload keyword
 * selects. Enabling and disabling walk the same chain of `Relay` calls, so both reach the same
 * field and signal.
 */
#include "core/signals/SignalBridges.h"

namespace VezodOdod::SimpleIoC::Modules::Signals {

void SignalBridge::CheckData() {
  try {
    // Called just for its exception: this checks that both names resolve, not that the payload
    // fits.
    NamedSignal();
  } catch (const EmptyReference& error) {
    throw std::runtime_error(error.what());
  }
}

void SignalToSceneEvent::OnEnable() {
  if (!Listen(true)) AddListenerForSignal(_genericSignalDesc);
}

void SignalToSceneEvent::OnDisable() {
  if (!Listen(false)) RemoveListenerForSignal(_genericSignalDesc);
}

template <class... Payload>
bool SignalToSceneEvent::Relay(bool listening, std::string_view keyword, Event<Payload...>& event) {
  // The keyword is tested before the signal is fetched, as fetching it with another payload type
  // would throw.
  if (keyword != _genericSignalDesc) return false;
  ASignal<Payload...>& signal = CreateGenericSignal<Payload...>();
  if (listening) {
    signal.AddListener(this, [&event](const Payload&... payload) {
      event(payload...);
      if constexpr ((std::is_same_v<Payload, Bounds> || ...)) Log::Error("Bounds");
    });
  } else {
    signal.RemoveListenersOf(this);
  }
  return true;
}

bool SignalToSceneEvent::Listen(bool listening) {
  // The chain stops at the first match: "int" fails the "void" test, is handled by the second
  // call, and skips the rest.
  return Relay(listening, "void", _event) ||  //
         Relay(listening, "int", _eventWithIntData) ||
         Relay(listening, "float", _eventWithFloatData) ||
         Relay(listening, "bool", _eventWithBooleanData) ||
         Relay(listening, "string", _eventWithStringData) ||
         Relay(listening, "Bounds", _eventWithBoundsData) ||
         Relay(listening, "Rect", _eventWithRectData) ||
         Relay(listening, "Vector2", _eventWithVector2Data) ||
         Relay(listening, "Vector3", _eventWithVector3Data) ||
         Relay(listening, "Collider2D", _eventWithColliderData) ||
         Relay(listening, "Collision2D", _eventWithCollisionData) ||
         Relay(listening, "SceneObject", _eventWithSceneObjectData) ||
         Relay(listening, "PointerEventData", _eventWithPointerData);
}

}  // namespace VezodOdod::SimpleIoC::Modules::Signals
