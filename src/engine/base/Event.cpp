#include "engine/base/Event.h"

#include <algorithm>

namespace engine {

// Also drops the listeners whose owner is gone.
template <class Predicate>
void EventBase::RemoveIf(Predicate predicate) {
  if (!_listeners) return;
  Listeners kept = *_listeners;
  std::erase_if(kept, [&](const Listener& each) { return !each.owner || predicate(each); });
  _listeners = kept.empty() ? nullptr : std::make_shared<Listeners>(std::move(kept));
}

ListenerId EventBase::Append(const Owner* owner, MethodKey method,
                             std::shared_ptr<const void> callback) {
  if (!owner) return ListenerId::None;
  static uint64_t lastId = 0;
  ListenerId id{++lastId};
  auto listeners = std::make_shared<Listeners>();
  if (_listeners) {
    std::ranges::copy_if(*_listeners, std::back_inserter(*listeners),
                         [](const Listener& each) { return static_cast<bool>(each.owner); });
  }
  listeners->push_back({const_cast<Owner*>(owner), method, id, std::move(callback)});
  _listeners = std::move(listeners);
  return id;
}

void EventBase::RemoveLast(const Owner* owner, MethodKey method) {
  if (!_listeners) return;
  auto match = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const Listener& each) {
    return each.owner == owner && each.method == method;
  });
  if (match != _listeners->rend()) Remove(match->id);
}

void EventBase::Remove(ListenerId id) {
  RemoveIf([id](const Listener& each) { return !each.wire && each.id == id; });
}

void EventBase::RemoveAllOf(const Owner* owner) {
  RemoveIf([owner](const Listener& each) { return !each.wire && each.owner == owner; });
}

void EventBase::RemoveAll() {
  RemoveIf([](const Listener& each) { return !each.wire; });
}

bool EventBase::HasListeners() const {
  return _listeners && std::ranges::any_of(*_listeners, [](const Listener& each) {
           return static_cast<bool>(each.owner);
         });
}

std::vector<EventBase::Connection> EventBase::Connections() const {
  std::vector<Connection> connections;
  if (!_listeners) return connections;
  for (const Listener& each : *_listeners) {
    if (each.wire) connections.push_back({each.owner, each.wire});
  }
  return connections;
}

void EventBase::SetConnections(const std::vector<Connection>& connections) {
  Listeners listeners;
  for (const auto& [target, wire] : connections)
    listeners.push_back({.owner = target, .wire = wire});
  if (_listeners) {
    std::ranges::copy_if(*_listeners, std::back_inserter(listeners),
                         [](const Listener& each) { return !each.wire; });
  }
  _listeners = listeners.empty() ? nullptr : std::make_shared<Listeners>(std::move(listeners));
}

}  // namespace engine
