#include "games/cars/race/HeroAnimation.h"

#include "engine/animation/Animator.h"
#include "games/vehicles/hero/HeroSound.h"

namespace Cars {

void HeroAnimation::OnCreate() { instance = this; }

void HeroAnimation::OnEnable() { Vehicles::Seam<Vehicles::IVehicleHero>::Fill(*this, *this); }

void HeroAnimation::OnDisable() { Vehicles::Seam<Vehicles::IVehicleHero>::Empty(*this); }

bool HeroAnimation::IsInState(std::string_view state) const {
  return _animator && _animator->CurrentState(0).IsName(state);
}

void HeroAnimation::PlayOnPaintAnim() {
  auto animator = GetAnimator();
  if (!animator || IsInState("Cough") || IsInState("Sneeze")) return;
  animator->PlayOnLayer(Random::Range(0, 2) == 1 ? "Cough" : "Sneeze", _layer);
}

void HeroAnimation::PlayAnimOnPaste() {
  if (auto animator = GetAnimator()) {
    animator->PlayOnLayer(Random::Range(0, 2) == 1 ? "Smile" : "Wow", _layer);
  }
}

void HeroAnimation::Play(const std::string& animation) {
  auto animator = GetAnimator();
  if (!animator) return;
  for (const char* busy : {"StopEnter", "StopInside", "Stun", "Cake"}) {
    if (CheckCurrentAnimatorStateName(_layer, busy)) return;
  }
  animator->PlayOnLayer(animation, _layer);
}

void HeroAnimation::OnDestroy() {
  if (instance && &*instance == this) instance = {};
}

Ref<engine::Animator> HeroAnimation::GetAnimator() {
  if (!_animator) _animator = Object().GetComponentInChildren<engine::Animator>(Search::All);
  return _animator;
}

void HeroAnimation::SetStopExitAnim(bool value) {
  if (_stopExitAnim == value) return;
  _stopExitAnim = value;
  if (auto animator = GetAnimator()) animator->SetBool("StopExit", value);
}

void HeroAnimation::SetSpeedUp(bool value) {
  if (_speedUp == value) return;
  _speedUp = value;
  if (auto animator = GetAnimator()) {
    animator->SetBool("SpeedUp", value);
    animator->SetInt("SpeedVariant", Random::Range(0, 2));
  }
}

void HeroAnimation::SetLookBack(bool value) {
  if (_lookBack == value) return;
  _lookBack = value;
  if (auto animator = GetAnimator()) animator->SetBool("LookBack", value);
}

void HeroAnimation::PlayHighSpeed(bool on) {
  if (_highSpeed == on) return;
  _highSpeed = on;
  if (auto animator = GetAnimator()) animator->SetBool("HighSpeed", on);
}

void HeroAnimation::PlayStopEnter() { Play("StopEnter"); }

void HeroAnimation::PlayStun() { Play("Stun"); }

void HeroAnimation::PlayWait() {
  if (auto animator = GetAnimator()) {
    animator->PlayOnLayer(Random::Range(0, 2) == 0 ? "Whistle" : "Yawn", _layer);
  }
}

void HeroAnimation::PlayScary(int anim) {
  auto animator = GetAnimator();
  if (!animator) return;
  for (const char* busy : {"Scary1", "Scary2", "Cake", "Stun"}) {
    if (CheckCurrentAnimatorStateName(_layer, busy)) return;
  }
  if (anim < 0) anim = Random::Range(0, 2);
  animator->PlayOnLayer(anim == 0 ? "Scary1" : "Scary2", _layer);
}

bool HeroAnimation::CheckCurrentAnimatorStateName(int layerIndex, const std::string& stateName) {
  auto animator = GetAnimator();
  return animator && animator->CurrentState(layerIndex).IsName(stateName);
}

void HeroAnimation::PlayOnSpeedUp() {
  auto animator = GetAnimator();
  if (animator && animator->GetBool("SpeedUp")) {
    if (auto voice = GetComponent<Vehicles::HeroSound>()) voice->PlayRandomJoy();
  } else {
    SetSpeedUp(true);
  }
}

}  // namespace Cars
