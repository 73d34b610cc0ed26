#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

// Names one added listener, for removing one that is a lambda.
enum class ListenerId : uint64_t { None };

// The listener list behind every `Event`, whatever its arguments.
class EventBase {
 public:
  // Removes the last listener added with this object and method.
  template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(Self* owner, Method method) {
    RemoveLast(Ref<const Owner>(owner).Get(), KeyOf(method));
  }
  void Remove(ListenerId id);
  void RemoveAllOf(const Owner* owner);
  // Listeners wired in scene data stay.
  void RemoveAll();

  bool HasListeners() const;

  // Where scene data sends an event: an operation of a component or object. The engine's loader
  // makes these.
  struct Wire {
    virtual ~Wire() = default;
    // `argument` points at the event's first argument, or is null.
    virtual void Call(Owner& target, const void* argument) const = 0;
  };
  struct Connection {
    Ref<Owner> target;
    std::shared_ptr<const Wire> wire;
  };
  std::vector<Connection> Connections() const;
  void SetConnections(const std::vector<Connection>& connections);

 protected:
  using MethodKey = std::array<uintptr_t, 2>;

  struct Listener {
    Ref<Owner> owner;
    MethodKey method{};
    ListenerId id{};
    // A `Callback` of the event's arguments; null for a wired listener.
    std::shared_ptr<const void> callback;
    std::shared_ptr<const Wire> wire;
  };
  using Listeners = std::vector<Listener>;

  template <class Function>
  static MethodKey KeyOf(const Function& function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return std::bit_cast<MethodKey>(function);
    } else {
      return {};
    }
  }

  ListenerId Append(const Owner* owner, MethodKey method, std::shared_ptr<const void> callback);

  // Replaced, never changed, so that a raise can walk a snapshot without copying it.
  std::shared_ptr<const Listeners> _listeners;

 private:
  void RemoveLast(const Owner* owner, MethodKey method);
  template <class Predicate>
  void RemoveIf(Predicate predicate);
};

// Listeners that are called in the order they were added, after those wired in scene data.
//
//   piece->Returned.Add(this, &Hand::Show);
//   Returned();
//
// A listener added twice runs twice; one whose owner is gone is dropped; changes made during a
// raise count from the next raise.
template <class... Args>
class Event : public EventBase {
 public:
  // `function` is a method of `owner` or a lambda, and may leave out all of the arguments.
  template <class Self, class Function>
  ListenerId Add(Self* owner, Function function) {
    MethodKey key = KeyOf(function);
    auto callback = std::make_shared<Callback<Args...>>(owner, std::move(function));
    return Append(callback->GetOwner(), key, callback);
  }
  ListenerId Add(const Callback<Args...>& callback) {
    return Append(callback.GetOwner(), {}, std::make_shared<Callback<Args...>>(callback));
  }

  // Raises the event. A listener that throws is logged and the rest still run.
  void operator()(Args... args) const {
    auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      Guarded("an event listener", listener.owner.Get(), [&] { Call(listener, args...); });
    }
  }

  // Raises the event, and lets the first exception end the raise and reach the caller.
  void RaiseUnguarded(Args... args) const {
    auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) Call(listener, args...);
  }

 private:
  static void Call(const Listener& listener, Args&... args) {
    if (!listener.owner) return;
    if (listener.wire) {
      const void* arguments[] = {std::addressof(args)..., nullptr};
      listener.wire->Call(*listener.owner, arguments[0]);
    } else {
      static_cast<const Callback<Args...>*>(listener.callback.get())->CallInPlace(args...);
    }
  }
};

}  // namespace engine
