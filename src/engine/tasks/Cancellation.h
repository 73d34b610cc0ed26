#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

// Tells a task that its work is no longer wanted. A wait that was given one throws `Cancelled`
// when it is next looked at. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return _state && _state->cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }
  // Runs inside `Cancel`, or at once if that has been called already.
  void OnCancel(const Callback<>& callback) const;

 private:
  friend class CancellationSource;

  struct State : Owner {
    void Cancel();

    bool cancelled = false;
    Event<> listeners;
  };

  std::shared_ptr<State> _state;
};

class CancellationSource {
 public:
  CancellationSource();
  // Is also cancelled when any of `others` is.
  explicit CancellationSource(const std::vector<CancellationToken>& others);

  const CancellationToken& Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }

  void Cancel() const;
  void CancelAfter(float realSeconds) const;
  // Cancels the tokens given out so far, and returns a fresh one.
  CancellationToken Renew();

 private:
  CancellationToken _token;
};

}  // namespace engine
