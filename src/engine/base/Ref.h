#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/base/Errors.h"
#include "engine/base/Owner.h"

namespace engine {

// The way to keep an object, a component or any other `Owner`, also through an interface that it
// implements. It owns nothing, reads as none from the moment its target is destroyed, and throws
// `EmptyReference` when used while none. Plain pointers and references are for one call only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target), _life(target ? OwnerOf(*target).Lifetime() : Life()) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Lifetime()) {}

  // The target, or null.
  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }

  T& operator*() const {
    if (!_life.IsAlive()) EmptyReference::Throw(typeid(T*));
    return *_target;
  }
  T* operator->() const { return &**this; }

  // The same target seen as a `U`; none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const Life& Lifetime() const { return _life; }

  // All references that read as none are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return *this ? _life.Id() == other.Lifetime().Id() : !other;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  static const Owner& OwnerOf(U& target) {
    if constexpr (std::derived_from<U, Owner>) {
      return target;
    } else {
      return dynamic_cast<const Owner&>(target);
    }
  }

  T* _target = nullptr;
  Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

// Orders references as map keys. A key keeps its place when its target is destroyed.
struct ByIdentity {
  template <class T>
  bool operator()(const Ref<T>& a, const Ref<T>& b) const {
    return a.Lifetime().Id() < b.Lifetime().Id();
  }
};

}  // namespace engine
