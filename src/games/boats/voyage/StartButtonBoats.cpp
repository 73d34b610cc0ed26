/*
 * Keeps the button, its animator and a reminder count in step with the voyage's shared events.
 * OnShow reveals the button, an opening island hides it and zeroes the count, and the finish ends
 * the reminders. OnFrame counts only after the first StartButtonFade and once ChangeCanRevealState
 * has allowed it; each reminder uses that permission up.
 */
#include "games/boats/voyage/StartButtonBoats.h"

#include "analytics/AppTrackZolt.h"
#include "engine/tasks/Time.h"

namespace Boats {

void StartButtonBoats::OnCreate() { _animator = GetComponent<Animator>(); }

void StartButtonBoats::OnFirstFrame() {
  ChangeStartButtonState(false);
  AppTrackZolt::Current().SendEventVehicle("vehicles_ingame_scene_open", "Road");
}

void StartButtonBoats::OnEnable() {
  // Listeners are cleared first, so a second enable cannot leave a handler added twice.
  Unsubscribe();
  OnShow.Add(this, &StartButtonBoats::StartButtonShow);
  IslandShared::onOpenAction.Add(this, &StartButtonBoats::StartButtonDisable);
  FinishShared::onFinish.Add(this, &StartButtonBoats::DisableTimerOnFinish);
}

void StartButtonBoats::OnDisable() { Unsubscribe(); }

void StartButtonBoats::Unsubscribe() {
  OnShow.RemoveAllOf(this);
  IslandShared::onOpenAction.RemoveAllOf(this);
  FinishShared::onFinish.RemoveAllOf(this);
}

void StartButtonBoats::StartButtonShow() {
  ChangeStartButtonState(true);
  if (_animator) _animator->SetBool(ShouldReveal, true);
}

void StartButtonBoats::StartButtonFade() {
  if (_animator) _animator->SetBool(ShouldFade, true);
  // Only the first fade starts the game; the flag drops before the event, so a listener that fades
  // again does not restart it.
  if (_isFromStart) {
    _isFromStart = false;
    CallOnStartGameAction();
  }
}

void StartButtonBoats::StartButtonDisable() {
  ChangeStartButtonState(false);
  _timer = 0;
}

void StartButtonBoats::ChangeStartButtonState(bool value) {
  if (startButton) startButton->SetActive(value);
}

void StartButtonBoats::RebindAnimator() {
  if (_animator) _animator->Rebind();
}

void StartButtonBoats::OnFrame() {
  if (_isFromStart || !_canReveal || IslandShared::opened || _isFinish) return;
  Ref<BoatDragShared> boat = BoatDragShared::instance;
  // A drag pauses the count without clearing it: unless something resets it, 3 s before and 4 s
  // after make the 7.
  if ((boat && boat->isDraging()) || BoatFloatShared::Floating) return;
  _timer += Time::Delta();
  if (_timer < fadedStateDuration) return;
  RebindAnimator();
  _timer = 0;
  _canReveal = false;
  StartButtonShow();
}

}  // namespace Boats
