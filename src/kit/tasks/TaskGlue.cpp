/*
 * Relays the results of one current task handler, taken from an object that provides it, and
 * tweens an object to a character's place.
 */
#include "kit/tasks/TaskGlue.h"

namespace CoreFramework::Core {

void GlobalTaskHandler::SetLocalGameplay(Ref<tasks::ITaskHandler> handler) {
  // Must run while the field still holds the old handler, which would otherwise keep reporting
  // here.
  UnsubscribeActions();
  _currentLocalGameplay = handler;
  SubscribeActions();
}

void GlobalTaskHandler::BeginTask() {
  if (!_taskObtainCondition->IsPermitted()) return;
  _currentLocalGameplay->Initialize();
  _initialized();
}

void GlobalTaskHandler::SubscribeActions() {
  _currentLocalGameplay->ActionDone.Add(this, &GlobalTaskHandler::ActionDone);
  _currentLocalGameplay->ActionFail.Add(this, &GlobalTaskHandler::ActionFail);
}

void GlobalTaskHandler::UnsubscribeActions() {
  if (!_currentLocalGameplay) return;
  _currentLocalGameplay->ActionDone.Remove(this, &GlobalTaskHandler::ActionDone);
  _currentLocalGameplay->ActionFail.Remove(this, &GlobalTaskHandler::ActionFail);
}

void LocalGameplaySetter::Set(Ref<SceneObject> taskHolder) {
  // A room already let go on the way out has no handler to give.
  if (!taskHolder) return;
  if (auto provider = taskHolder->GetComponent<kit::IProvider<Ref<tasks::ITaskHandler>>>()) {
    _globalTaskHandler->SetLocalGameplay(provider->Get());
  }
}

}  // namespace CoreFramework::Core

namespace VezodOdod::Gameplay::CommonBehaviours {

void MoverToCharacter::CacheTarget(Ref<SceneObject> character) {
  _target = character->GetComponent<kit::IProvider<Ref<SceneObject>>>()->Get();
}

Task<> MoverToCharacter::Visualize(CancellationToken token) {
  if (!_target) co_return;
  _moveBegan();
  // Ending the previous tween also lets an earlier call that still waits on it finish.
  EndMoving();
  // The local handle keeps this wait on its own tween when a later call replaces `_moveTween`. The
  // target's position is read once, so later movement of the target is not followed.
  Tween move = _moveTween = Tweens::Move(_objectToMove, _target->Position(), _duration);
  co_await Until([&] { return token.IsCancelled() || !move.IsActive(); });
  // Cancellation ends the wait while the tween may still be running.
  move.Kill();
}

}  // namespace VezodOdod::Gameplay::CommonBehaviours
