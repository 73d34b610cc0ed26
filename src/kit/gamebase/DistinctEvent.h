// An event whose handlers are each registered at most once: adding a method of an object again
// first takes out its earlier registration, so however often a caller subscribes, the handler
// runs once a raise.
//
//   queue.DoneEvent.Add(this, &Shop::OnQueueDone);
//   queue.DoneEvent.Add(this, &Shop::OnQueueDone);  // still one registration
//
// A lambda cannot be told from another, so each one added counts.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/Engine.h"

namespace GameBase {

template <class... Args>
class DistinctEvent : public Event<Args...> {
 public:
  template <class Self, class Function>
  ListenerId Add(Self* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) this->Remove(owner, function);
    return Event<Args...>::Add(owner, std::move(function));
  }
  ListenerId Add(const Callback<Args...>& callback) { return Event<Args...>::Add(callback); }
};

}  // namespace GameBase
