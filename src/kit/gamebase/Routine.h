// Resumable routines that a `RoutineManager` steps once a frame, in place of the engine's tasks,
// so that the game decides when they advance. A routine runs one step per resume and yields what
// it waits for: nothing (the next pass), or another routine, which runs to its end first.
//
//   RoutinePtr Blink(Lamp& lamp) {
//     co_yield nullptr;                            // one pass
//     co_yield RoutineManager::WaitForSeconds(2);  // two seconds of real time
//     lamp.Switch();
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

namespace GameBase {

class Routine;
using RoutinePtr = std::shared_ptr<Routine>;

class Routine {
 public:
  virtual ~Routine() = default;
  // One step: true while the routine goes on.
  virtual bool MoveNext() = 0;
  // What the last step yielded.
  const RoutinePtr& Current() const { return _current; }

 protected:
  RoutinePtr _current;
};

// A routine written as a coroutine that returns `RoutinePtr`. Nothing runs before the first resume;
// an exception ends the step and reaches whoever resumed it.
class CoroutineRoutine final : public Routine {
 public:
  struct promise_type {
    RoutinePtr yielded;
    std::exception_ptr failure;

    RoutinePtr get_return_object() {
      return std::make_shared<CoroutineRoutine>(
          std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(RoutinePtr value) {
      yielded = std::move(value);
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
      yielded = nullptr;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  explicit CoroutineRoutine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
  CoroutineRoutine(const CoroutineRoutine&) = delete;
  CoroutineRoutine& operator=(const CoroutineRoutine&) = delete;
  ~CoroutineRoutine() override { _handle.destroy(); }

  bool MoveNext() override {
    if (_handle.done()) return false;
    _handle.resume();
    if (auto failure = std::exchange(_handle.promise().failure, nullptr)) {
      std::rethrow_exception(failure);
    }
    if (_handle.done()) {
      _current = nullptr;
      return false;
    }
    _current = std::move(_handle.promise().yielded);
    return true;
  }

 private:
  std::coroutine_handle<promise_type> _handle;
};

}  // namespace GameBase

template <class... Args>
struct std::coroutine_traits<GameBase::RoutinePtr, Args...> {
  using promise_type = GameBase::CoroutineRoutine::promise_type;
};
