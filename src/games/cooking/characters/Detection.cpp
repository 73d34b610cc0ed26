/*
 * Decides what happens when food is let go, and makes a character ask for attention after a quiet
 * spell. For a drop, the cached object is tried first and then whatever the ray cast finds; the
 * outcome goes out as an event, followed by cancellable feedback. The inactivity part listens to
 * the animator's StartPlaying to time its wait, and to the navigation signals to pick the room or
 * the menu variant. A small filter reads the touch count.
 */
#include "games/cooking/characters/Detection.h"

#include "engine/input/Input.h"
#include "games/cooking/navigation/MiniGamesChannel.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

void PlayerDetectedEventInvoker::CacheByCollider(Ref<Collider> playerCollider) {
  // A null collider clears the candidate, which leaves the next TryDetect with the ray cast alone.
  _player = playerCollider ? Ref<SceneObject>(&playerCollider->Object()) : nullptr;
}

Ref<CommonCharacterAnimator> PlayerDetectedEventInvoker::TryGetCharacterAnimator(
    const Ref<SceneObject>& target) const {
  if (!target) return nullptr;
  auto identifier = target->GetComponent<IObjectIdentifier>();
  // The identifiers must sit on the target itself, but the animator may be on one of its children.
  auto animator = target->GetComponentInChildren<CommonCharacterAnimator>();
  if (!identifier || !animator) return nullptr;
  // A busy character takes nothing with its mouth shut.
  if (!animator->IsOpenMouth() && animator->IsBusy()) return nullptr;
  if (!_playerIdentifiersData.Compare(identifier->Identifiers())) return nullptr;
  return animator;
}

void PlayerDetectedEventInvoker::TryDetect() {
  Ref<CommonCharacterAnimator> animator = TryGetCharacterAnimator(_player);
  // The ray cast also gets its turn when the cached character was refused, for instance for being
  // busy. The first acceptable hit ends the search.
  if (!animator && _rayCastTrigger) {
    for (const Ref<Collider>& collider : _rayCastTrigger->RayCastDetect(&Object())) {
      if (!collider) continue;
      if ((animator = TryGetCharacterAnimator(&collider->Object()))) break;
    }
  }
  // A feedback still playing from an earlier drop plays on.
  auto source = std::make_shared<CancellationSource>();
  // An earlier routine keeps its own source alive through its shared pointer, but from here on
  // CancelPlay reaches only the new one.
  _tokenSource = source;
  // Listeners receive the object that carries the animator, which may be a child of the one that
  // was hit; they can then fetch the animator from it directly.
  if (animator)
    StartRoutine(Dropped(&animator->Object(), source));
  else
    StartRoutine(NotDropped(source));
}

void PlayerDetectedEventInvoker::CancelPlay() {
  if (_tokenSource) _tokenSource->Cancel();
}

Task<> PlayerDetectedEventInvoker::Dropped(Ref<SceneObject> character,
                                           std::shared_ptr<CancellationSource> source) {
  // The event goes out before the feedback starts, and also when there is no visualizer.
  _detected(character);
  if (!_taskActionVisualizer) co_return;
  co_await _taskActionVisualizer->Correct(source->Token());
  // A later drop may have put its own source here. If this routine cleared that one on finishing,
  // CancelPlay could no longer stop the newer feedback.
  if (_tokenSource == source) _tokenSource = nullptr;
}

Task<> PlayerDetectedEventInvoker::NotDropped(std::shared_ptr<CancellationSource> source) {
  _notDetected();
  if (!_taskActionVisualizer) co_return;
  co_await _taskActionVisualizer->Wrong(source->Token());
  if (_tokenSource == source) _tokenSource = nullptr;
}

void CharacterInactivityVisualizer::OnEnable() {
  Bus::GetSignal<MiniGamesChannel::EffectEndedSignal>().AddListener(
      this, &CharacterInactivityVisualizer::InGame);
  Bus::GetSignal<MiniGamesChannel::ReturnEndedSignal>().AddListener(
      this, &CharacterInactivityVisualizer::InMenu);
  if (_animator) _animator->StartPlaying.Add(this, &CharacterInactivityVisualizer::Restart);
}

void CharacterInactivityVisualizer::OnDisable() {
  // Ends a wait in progress, so a disabled character does not ask for attention later.
  _attention.Stop();
  _attention = {};
  Bus::GetSignal<MiniGamesChannel::EffectEndedSignal>().RemoveListener(
      this, &CharacterInactivityVisualizer::InGame);
  Bus::GetSignal<MiniGamesChannel::ReturnEndedSignal>().RemoveListener(
      this, &CharacterInactivityVisualizer::InMenu);
  if (_animator) _animator->StartPlaying.Remove(this, &CharacterInactivityVisualizer::Restart);
}

// Runs inside CommonCharacterAnimator::Play. A trigger set while the character rests leaves the
// wait as it is; one set during a reaction starts the full interval again.
void CharacterInactivityVisualizer::Restart() {
  // Told before the trigger is set, so the character still shows what it was doing.
  if (!_animator->IsBusy()) return;
  _attention.Stop();
  _attention = StartRoutine(Attention());
}

Task<> CharacterInactivityVisualizer::Attention() {
  co_await Seconds(_inactivityTimeInterval);
  // A character with its mouth open lets this call for attention drop, and no new wait begins
  // until Restart starts one.
  if (_animator->IsOpenMouth()) co_return;
  // The call is heard here again, and may start the next wait.
  _attention = {};
  // Both calls raise StartPlaying and so run Restart within this routine; with `_attention` still
  // set, its Stop would hit the routine that is making the call.
  if (_isInGame)
    _animator->PlayAttention();
  else
    _animator->PlayAttentionMenu();
}

bool OnTouchFilter::IsPermitted() { return (Input::TouchCount() > 0) == _isPermittedOnTouch; }

}  // namespace Cooking
