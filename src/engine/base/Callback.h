#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A stored call together with its owner. It does nothing when empty or once the owner is gone.
//
//   void ZoomIn(Callback<> onComplete = {});
//   ZoomIn({this, &Menu::OpenGame});
//   ZoomIn({this, [this] { _canTap = true; }});
//
// The function may leave out all of the arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class Self, class Function>
  Callback(Self* owner, Function function) : _owner(owner) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      _function = Adapt(std::move(function));
    } else if constexpr (std::is_invocable_v<Function, Self*, Args...>) {
      _function = [=](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      _function = [=](Args...) { (owner->*function)(); };
    }
  }

  explicit operator bool() const { return static_cast<bool>(_owner); }
  const Owner* GetOwner() const { return _owner.Get(); }

  // The call may replace or destroy this callback.
  void operator()(Args... args) const {
    if (_owner) Callback(*this).CallInPlace(std::forward<Args>(args)...);
  }

  // For holders that keep this callback in place during the call; copies nothing.
  void CallInPlace(Args... args) const {
    if (_owner) _function(std::forward<Args>(args)...);
  }

 private:
  template <class Function>
  static auto Adapt(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  Ref<const Owner> _owner;
  std::function<void(Args...)> _function;
};

}  // namespace engine
