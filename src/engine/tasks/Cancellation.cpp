/*
 * Spreads a cancellation from a source to the copies of its token through one shared State, which
 * holds the flag and the listeners.
 */
#include "engine/tasks/Cancellation.h"

#include <utility>

#include "engine/tasks/Waits.h"

namespace engine {
namespace {

// Takes the source by value, which keeps its state alive until the time is up. An earlier
// cancellation ends the wait.
Task<> CancelLater(CancellationSource source, float realSeconds) {
  co_await RealSeconds(realSeconds, source.Token());
  source.Cancel();
}

}  // namespace

void CancellationToken::State::Cancel() {
  // The flag is set first, so that listeners see it. They are taken out before they run, so a
  // second Cancel calls none of them again.
  cancelled = true;
  std::exchange(listeners, {})();
}

void CancellationToken::OnCancel(const Callback<>& callback) const {
  if (IsCancelled()) {
    callback();
  } else if (_state) {
    _state->listeners.Add(callback);
  }
}

CancellationSource::CancellationSource() {
  _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource::CancellationSource(const std::vector<CancellationToken>& others)
    : CancellationSource() {
  for (const CancellationToken& other : others) {
    other.OnCancel({_token._state.get(), &CancellationToken::State::Cancel});
  }
}

void CancellationSource::Cancel() const { _token._state->Cancel(); }

void CancellationSource::CancelAfter(float realSeconds) const { CancelLater(*this, realSeconds); }

CancellationToken CancellationSource::Renew() {
  // The fresh state is in place before the old one is cancelled, so a listener that asks this
  // source for a token gets a live one.
  CancellationSource old = std::exchange(*this, {});
  CancellationToken fresh = _token;
  old.Cancel();
  return fresh;
}

}  // namespace engine
