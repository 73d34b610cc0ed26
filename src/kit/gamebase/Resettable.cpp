#include "kit/gamebase/Resettable.h"

namespace GameBase {

void ResettableComponent::Expose() {
  if (!_disposed) return;
  _disposed = false;
  OnExpose();
}

void ResettableComponent::Dispose() {
  if (_disposed) return;
  _disposed = true;
  OnDispose();
}

void StateComponent::UpdateState() {
  if (!_invalidState || Disposed()) return;
  _invalidState = false;
  OnUpdateState();
}

}  // namespace GameBase
