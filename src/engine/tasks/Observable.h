#pragma once

#include <concepts>
#include <utility>

#include "engine/base/Event.h"

namespace engine {

// A value that tells when it changes.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  // Raises `Changed` unless the new value equals the old.
  void Set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == _value) return;
    }
    _value = value;
    Changed(value);
  }

  // Calls `function` now, and at every change.
  template <class Self, class Function>
  ListenerId Subscribe(Self* owner, Function function) {
    ListenerId id = Changed.Add(owner, function);
    Callback<const T&>(owner, std::move(function))(_value);
    return id;
  }

  Event<const T&> Changed;

 private:
  T _value{};
};

}  // namespace engine
