/*
 * Moves the gate and switches the hero through two independent tweens, one for the gate and one
 * for the delayed hero call. A new request kills the pending one of its kind, so the latest wins,
 * and both are killed on destruction.
 */
#include "games/vehicles/yard/GarageMenuObject.h"

#include "shell/services/sound/SoundsPlayer.h"

namespace Vehicles {

void GarageMenuObject::OpenOrCloseGate(bool isOpen, Callback<> onComplete) {
  // Without a gate nothing happens at all, and onComplete is not called.
  if (!gate) return;
  _gateTween.Kill();
  // Holds the state asked for, not the position reached, so a second OpenGate while the gate is
  // still rising does nothing.
  isOpenGate = isOpen;
  // The rattle starts with the call, before the gate moves.
  if (Ref<Fenra::Common::SoundsPlayer> sounds = Fenra::Common::SoundsPlayer::Instance) {
    sounds->PlaySoundOneShot(doorOpeningSound);
  }
  _gateTween = Tweens::LocalMoveY(gate, isOpen ? openedGatePosY : 0, GateSeconds);
  // Opening therefore ends 1 s after the call, closing after 0.5 s.
  if (isOpen) _gateTween = _gateTween.Delay(GateSeconds);
  if (onComplete) _gateTween = _gateTween.OnComplete(std::move(onComplete));
}

void GarageMenuObject::OnCreate() {
  if (!gate || !isOpenGate) return;
  Vec3 at = gate->LocalPosition();
  gate->SetLocalPosition(Vec3(at.x, openedGatePosY, at.z));
}

Ref<Animator> GarageMenuObject::GetAnimator() {
  // A separate flag, so that an object without an animator is searched once and not on each call.
  if (!_animatorSought) {
    _animator = Object().GetComponent<Animator>();
    _animatorSought = true;
  }
  return _animator;
}

void GarageMenuObject::EnableAnimator(bool value) {
  Log::Info("*** EnableAnimator {}: {}", Object().Name(), value);
  Ref<Animator> animator = GetAnimator();
  if (!animator) return;
  animator->SetEnabled(value);
  if (!value) animator->Rebind();
}

void GarageMenuObject::SetHeroActive(bool state, float time) {
  _heroCall.Kill();
  _heroCall = Tweens::DelayedCall(
      time, this, state ? &GarageMenuObject::ShowHero : &GarageMenuObject::HideHero);
}

void GarageMenuObject::ShowHero() {
  if (hero) hero->SetActive(true);
}

void GarageMenuObject::HideHero() {
  if (hero) hero->SetActive(false);
}

void GarageMenuObject::OnDestroy() {
  _gateTween.Kill();
  _heroCall.Kill();
}

}  // namespace Vehicles
