#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/Errors.h"
#include "engine/tasks/TaskState.h"

namespace engine {

namespace detail {

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace detail

// A handle to work in progress: a coroutine, a worker job or a `CompletionSource`.
//
// A coroutine runs at once up to its first wait and resumes on the main thread; dropping the
// handle lets it run on. It can be awaited any number of times. A failure that nobody awaits is
// logged when the last handle is dropped.
//
// A member task of a component runs on after the component is destroyed, and keeps its memory; to
// end one with its object, see `Component::StartRoutine`. A member task of any other `Owner` stops
// with it. Since a task outlives its caller, it takes its parameters by value and is never a
// lambda with captures; the compiler checks both.
template <class T = void>
class Task {
 public:
  // Counts as done. Only a `Task<>` can be awaited in this state.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

  bool IsRunning() const { return Is(TaskState::Status::Running); }
  bool IsDone() const { return !IsRunning(); }
  bool Succeeded() const { return Is(TaskState::Status::Succeeded); }
  bool Failed() const { return Is(TaskState::Status::Failed); }
  bool WasCancelled() const { return Is(TaskState::Status::Cancelled); }

  // The result of a task that is done; throws what the task threw.
  T Result() const {
    if (_state) _state->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) {
      if (!_state) throw std::logic_error("The task was never started");
      if constexpr (std::is_copy_constructible_v<T>) {
        return *_state->value;
      } else {
        return std::move(*_state->value);
      }
    }
  }

  // Ends the task where it waits, together with the tasks of the same owner, or of none, that it
  // started and is awaiting. Its locals are destroyed, and its awaiters get `Cancelled`.
  void Stop() const {
    if (_state) std::shared_ptr(_state)->Stop();
  }

  void IgnoreFailure() const {
    if (_state) _state->IgnoreFailure();
  }

  class Awaiter : public Wait {
   public:
    explicit Awaiter(Task task) : _awaited(std::move(task)) {}

    bool await_ready() const { return _awaited.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
      // One handle is the coroutine's own.
      ParkUntilDone(*_awaited._state, _awaited._state.use_count() == 2, *waiter.promise().state);
    }
    T await_resume() const { return _awaited.Result(); }

   private:
    Task _awaited;
  };
  Awaiter operator co_await() const& { return Awaiter(*this); }
  Awaiter operator co_await() && { return Awaiter(std::move(*this)); }

  std::shared_ptr<TaskState> State() const { return _state; }

 private:
  bool Is(TaskState::Status status) const { return _state && _state->GetStatus() == status; }

  std::shared_ptr<detail::TaskResult<T>> _state;
};

// A task that is finished by hand. The first outcome counts, and awaiters resume inside that call.
// Copies share one task.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->GetStatus() != TaskState::Status::Running; }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (IsDone()) return;
    _state->value.emplace(std::forward<Value>(value)...);
    _state->Finish();
  }

  void SetError(std::exception_ptr error) const {
    if (IsDone()) return;
    _state->SetError(error);
    _state->Finish();
  }
  template <std::derived_from<std::exception> Error>
  void SetError(Error error) const {
    SetError(std::make_exception_ptr(std::move(error)));
  }

  void Cancel() const { _state->Stop(); }

 private:
  std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

// A task that has its result already.
template <class T>
Task<T> Completed(T value) {
  CompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

namespace detail {

template <class T>
struct PromiseResult {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct PromiseResult<void> {
  void return_void() {}
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

struct FinalWait : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
    frame.promise().state->Finish();
  }
};

template <class T>
class Promise : public PromiseResult<T> {
 public:
  Promise() = default;
  template <std::derived_from<Owner> Self>
  Promise(const Self& self, const auto&...) : _owner(&self) {}

  Task<T> get_return_object() {
    this->state->Attach(std::coroutine_handle<Promise>::from_promise(*this), _owner);
    return Task<T>(this->state);
  }
  std::suspend_never initial_suspend() { return {}; }
  FinalWait final_suspend() noexcept { return {}; }
  void unhandled_exception() { this->state->SetError(std::current_exception()); }

 private:
  const Owner* _owner = nullptr;
};

template <class T>
consteval bool IsLambdaWithCaptures() {
  std::string_view name = __PRETTY_FUNCTION__;
  return !std::is_empty_v<T> && name.find("T = (lambda at") != name.npos;
}

template <class T>
constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;

}  // namespace detail
}  // namespace engine

template <class T>
struct std::coroutine_traits<engine::Task<T>> {
  using promise_type = engine::detail::Promise<T>;
};

// For a member function or a lambda, `First` is the object.
template <class T, class First, class... Rest>
struct std::coroutine_traits<engine::Task<T>, First, Rest...> {
  static_assert(!(engine::detail::IsBorrowed<Rest> || ...),
                "A task outlives its caller: take parameters by value (std::string, Ref<T>)");
  static_assert(!std::is_reference_v<First> ||
                    !engine::detail::IsLambdaWithCaptures<std::remove_cvref_t<First>>(),
                "A lambda's captures die before its task does: use a function with parameters");
  using promise_type = engine::detail::Promise<T>;
};
