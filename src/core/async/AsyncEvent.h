// Events whose subscriptions end by a token, and whose handlers may be tasks.
#pragma once

#include "engine/Engine.h"

namespace VezodOdod::Utils::Reactive {

// Dropping this leaves the subscription as it is.
class Subscription {
 public:
  explicit Subscription(CancellationSource source = {}) : _source(std::move(source)) {}
  void Dispose() const { _source.Cancel(); }

 private:
  CancellationSource _source;
};

// The side of an `AsyncEvent` that its owner shows to others.
template <class... Args>
class IReadOnlyAsyncEvent : public Owner {
 public:
  using Action = Callback<Args...>;
  // Its task is left to run by itself, and gets the token that ends the subscription.
  using Func = Callback<Args..., CancellationToken>;

  Subscription Subscribe(Action action) {
    CancellationSource source({_disposal.Token()});
    Subscribe(std::move(action), source.Token());
    return Subscription(source);
  }

  void Subscribe(Action action, CancellationToken token) {
    if (!action || _disposal.IsCancelled()) return;
    // A raise walks a snapshot, in which an ended subscription may still stand.
    ListenerId id = _raised.Add(action.GetOwner(), [=, disposal = _disposal.Token()](Args... args) {
      if (!token.IsCancelled() && !disposal.IsCancelled()) action(args...);
    });
    token.OnCancel({this, [this, id] { _raised.Remove(id); }});
  }

  Subscription SubscribeAwait(Func func) {
    CancellationSource source({_disposal.Token()});
    SubscribeAwait(std::move(func), source.Token());
    return Subscription(source);
  }

  void SubscribeAwait(Func func, CancellationToken token) {
    if (func) Subscribe({func.GetOwner(), [=](Args... args) { func(args..., token); }}, token);
  }

 protected:
  Event<Args...> _raised;
  CancellationSource _disposal;
};

template <class... Args>
class AsyncEvent : public IReadOnlyAsyncEvent<Args...> {
 public:
  AsyncEvent() = default;
  // Subscribers hear later values only, so these reach nobody.
  explicit AsyncEvent(const Args&...)
    requires(sizeof...(Args) > 0)
  {}

  // Returns when every action has run and every task has reached its first wait.
  void Invoke(Args... args) const { this->_raised.RaiseUnguarded(args...); }

  // Ends all subscriptions, and refuses new ones.
  void Dispose() {
    this->_disposal.Cancel();
    this->_raised.RemoveAll();
  }
};

}  // namespace VezodOdod::Utils::Reactive
