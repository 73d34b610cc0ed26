/*
 * Runs actions through subscriptions, timed waits and a permission check. A timed run is a
 * coroutine tied to a cancellation token, and _isActive records that a run was asked for and has
 * not finished or been ended.
 */
#include "kit/actions/Actions.h"

namespace VezodOdod::CoreFramework {

void ActionsListener::SubscribeToAction(Ref<SceneObject> object) {
  Ref<ICollectableAction> action = object->GetComponent<ICollectableAction>();
  // Dropping the old subscription first keeps an object handed over twice from firing the event
  // twice.
  action->UnSubscribeToInvoked(this);
  action->SubscribeToInvoked({this, [this] { _actionInvoke(); }});
}

void TimedAction::BeginAction() {
  _isActive = true;
  StartRoutine(Run(_run.Renew()));
}

void TimedAction::EndAction() {
  _isActive = false;
  _run.Cancel();
}

void TimedAction::RestartIfIsActive() {
  if (_isActive) BeginAction();
}

Task<> TimedAction::Run(CancellationToken token) {
  while (!_repeats || IsActiveAndEnabled()) {
    co_await _actionData->GetYieldInstruction(token);
    _action->DoAction();
    // The action itself may have ended this run, or begun the next.
    if (token.IsCancelled()) co_return;
    if (!_repeats) break;
  }
  _isActive = false;
}

void PermittedAction::DoAction() {
  DefaultToOwn(_filter, *this);
  _filter->IsPermitted() ? _permittedEvent() : _notPermittedEvent();
}

}  // namespace VezodOdod::CoreFramework
