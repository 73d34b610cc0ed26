// Subscriptions to a stream of events that carry no value.
#pragma once

#include <functional>

#include "core/async/AsyncEvent.h"

namespace VelmoCore::Utils::Extensions::TaskExtensions {

using Stream = VezodOdod::Utils::Reactive::IReadOnlyAsyncEvent<>;
using VezodOdod::Utils::Reactive::Subscription;

inline Subscription Subscribe(Stream& stream, Callback<> action) {
  return stream.Subscribe(action);
}
inline void Subscribe(Stream& stream, Callback<> action, CancellationToken token) {
  stream.Subscribe(action, token);
}

// `func` takes a cancellation token and returns a task. No event is taken while that runs.
void SubscribeAwait(Stream& stream, auto* owner, auto func, CancellationToken token) {
  auto running = std::make_shared<Task<>>();
  auto take = [=] {
    if (running->IsRunning()) return;
    *running = func(token);
    if (auto state = running->State()) state->Detach();
  };
  stream.Subscribe({owner, take}, token);
}

Subscription SubscribeAwait(Stream& stream, auto* owner, auto func) {
  CancellationSource source;
  SubscribeAwait(stream, owner, func, source.Token());
  return Subscription(source);
}

}  // namespace VelmoCore::Utils::Extensions::TaskExtensions
