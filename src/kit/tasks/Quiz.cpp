/*
 * Carries a touched target from the invoker to the observer and compares it with the dropped
 * answer. The invoker dispatches its cached target on the bus, then raises `ActionComplete`; the
 * observer, listening only while enabled, stores the target and joins it to the answer's
 * identifiers in `CheckAction`.
 */
#include "kit/tasks/Quiz.h"

namespace VezodOdod::TaskBasedGameplayFramework::QuizFramework {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;
using CacheSignal = QuizChannel::CacheIdentifierSignal;

bool MatchByCollidedIdentifiers::Passed(Ref<ITaskPurposeData> data) {
  auto& pair = data->GetData<CollidedIdentifierPair>();
  // A target with {3, 5} and an answer with {5, 8} meet at 5; an empty target list finds nothing
  // and fails.
  return std::ranges::find_first_of(pair.CollidedObjectIdentifiers(), pair.Identifiers()) !=
         pair.CollidedObjectIdentifiers().end();
}

void CollidedTaskActionInvoker::CacheIdentifier(Ref<Collider> collider) {
  if (collider) CacheObjectIdentifier(&collider->Object());
}

void CollidedTaskActionInvoker::CacheObjectIdentifier(Ref<SceneObject> object) {
  // An object without identifiers leaves the earlier target remembered.
  if (auto identifier = object ? object->GetComponent<IObjectIdentifier>() : nullptr) {
    _cachedIdentifier = identifier;
  }
}

void CollidedTaskActionInvoker::DoAction() {
  // The observer hears the target before the answer's own report reaches it.
  Bus::GetSignal<CacheSignal>().Dispatch(_cachedIdentifier);
  ActionComplete();
  // Forgotten after each drop, so that a next drop without contact dispatches null and overwrites
  // the target that the observer still holds.
  _cachedIdentifier = nullptr;
}

void CollidedIdentifierActionsObserver::OnEnable() {
  Bus::GetSignal<CacheSignal>().AddListener(this, &CollidedIdentifierActionsObserver::Cache);
}

void CollidedIdentifierActionsObserver::OnDisable() {
  Bus::GetSignal<CacheSignal>().RemoveListener(this, &CollidedIdentifierActionsObserver::Cache);
}

void CollidedIdentifierActionsObserver::CheckAction(int id) {
  std::vector<int> collided;
  if (_cachedIdentifier) {
    std::span<const int> identifiers = _cachedIdentifier->Identifiers();
    collided.assign(identifiers.begin(), identifiers.end());
  }
  CollidedIdentifierPair report(id, _provider->GetIdentifiersByVisualId(id), std::move(collided));
  _action->DoAction(&report);
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::QuizFramework
