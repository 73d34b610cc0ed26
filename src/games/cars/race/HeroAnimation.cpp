/*
 * Turns calls from the race and the garage into states and parameters of one animator, found among
 * the driver's children and kept. One-off moves start a state directly, some of them only after a
 * look at what is playing, while lasting moods such as speed and looking back are animator
 * parameters, mirrored in flags so that a repeated call changes nothing. The first frame ties the
 * driver to the current `CarWheel`, which is how the race code finds it. Between enabling and
 * disabling it also fills the vehicle hero seam.
 */
#include "games/cars/race/HeroAnimation.h"

#include "engine/animation/Animator.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/vehicles/hero/HeroHeadAnimation.h"
#include "games/vehicles/hero/HeroSound.h"

namespace Cars {

// The head and the animator are searched for with `Search::All`, and either may still be absent
// afterwards. `OnFirstFrame` tries again for the head, and `GetAnimator` does so at each call
// until it finds one.
void HeroAnimation::OnCreate() {
  if (!instance) instance = this;
  sortingGroup = GetComponent<SortingGroup>();
  if (!sortingGroup) sortingGroup = Object().AddComponent<SortingGroup>();
  headAnimation = Object().GetComponentInChildren<Vehicles::HeroHeadAnimation>(Search::All);
  GetAnimator();
}

void HeroAnimation::OnEnable() {
  // The first driver made is the one reached; once it has gone, the next that comes on.
  if (!instance) instance = this;
  // Each time the driver comes on, its animator starts afresh rather than from the pose it was
  // switched off in.
  if (auto animator = GetAnimator()) animator->Rebind();
  Vehicles::Seam<Vehicles::IVehicleHero>::Fill(*this, *this);
}

void HeroAnimation::OnDisable() { Vehicles::Seam<Vehicles::IVehicleHero>::Empty(*this); }

void HeroAnimation::OnFirstFrame() {
  if (!headAnimation) {
    headAnimation = Object().GetComponentInChildren<Vehicles::HeroHeadAnimation>(Search::All);
  }
  auto animator = GetAnimator();
  if (animator && Contains(ScenesManager::CurrentSceneName(), "Garage")) animator->SetEnabled(true);
  // Replaces whatever driver the car had, so the driver whose first frame ran last is the one the
  // car reaches.
  if (Ref<CarWheel> drive = CarWheel::instance) drive->heroAnimation = this;
  if (animator) animator->SetKeepsStateWhenInactive(true);
  // `OnDestroy` takes the listener off only when this flag is set, so a driver that goes before
  // its first frame removes nothing it never added.
  if (!_subscribed) {
    ScenesManager::OnCarsListLoaded.Add(this, &HeroAnimation::DestroyRaccoon);
    _subscribed = true;
  }
}

void HeroAnimation::OnDestroy() {
  if (_subscribed) ScenesManager::OnCarsListLoaded.Remove(this, &HeroAnimation::DestroyRaccoon);
  // A second driver may go while the first is still the one reached, so only the holder clears
  // `instance`.
  if (instance && &*instance == this) instance = {};
}

void HeroAnimation::DestroyRaccoon() {
  // The rig is its own seat: it has been left at the root once it no longer rides in a car.
  if (!Object().Parent()) Object().Destroy();
}

// Being const, this reads the animator already found and does not search for one; until then it
// answers false. It looks at layer 0, whereas the guards below look at `_layer`, which scene data
// can set.
bool HeroAnimation::IsInState(std::string_view state) const {
  return _animator && _animator->CurrentState(0).IsName(state);
}

bool HeroAnimation::IsInAny(std::initializer_list<const char*> states) {
  for (const char* state : states) {
    if (CheckCurrentAnimatorStateName(_layer, state)) return true;
  }
  return false;
}

// Searches again while nothing has been found, so callers must still check for an empty result.
Ref<engine::Animator> HeroAnimation::GetAnimator() {
  if (!_animator) _animator = Object().GetComponentInChildren<engine::Animator>(Search::All);
  return _animator;
}

// Hello, the brace and the stun all pass through this guard, so none of them cuts short another
// brace, stun or cake. "StopInside" counts as part of the brace.
void HeroAnimation::Play(const std::string& animation) {
  auto animator = GetAnimator();
  if (!animator || IsInAny({"StopEnter", "StopInside", "Stun", "Cake"})) return;
  animator->PlayOnLayer(animation, _layer);
}

void HeroAnimation::PlayHello() { Play("Hello"); }

void HeroAnimation::PlayStopEnter() { Play("StopEnter"); }

void HeroAnimation::PlayStun() { Play("Stun"); }

// Goes past the guard in `Play`, so a breath replaces whatever the layer is playing.
void HeroAnimation::PlayBreath() {
  if (auto animator = GetAnimator()) animator->PlayOnLayer("BreathShort", _layer);
}

void HeroAnimation::PlayAnimOnPaste() {
  if (auto animator = GetAnimator()) {
    // The upper bound is not drawn: 0 gives "Wow" and 1 gives "Smile". No guard here either, so a
    // second paste can cut off the first reaction.
    animator->PlayOnLayer(Random::Range(0, 2) == 1 ? "Smile" : "Wow", _layer);
  }
}

void HeroAnimation::PlayOnPaintAnim() {
  auto animator = GetAnimator();
  if (!animator || IsInAny({"Cough", "Sneeze"})) return;
  animator->PlayOnLayer(Random::Range(0, 2) == 1 ? "Cough" : "Sneeze", _layer);
}

void HeroAnimation::PlayCakeAnim(float time) {
  if (auto animator = GetAnimator()) animator->PlayFrom("Cake", time, 0);
}

void HeroAnimation::PlayWait() {
  if (auto animator = GetAnimator()) {
    _randomValue = Random::Range(0, 2);
    animator->PlayOnLayer(_randomValue == 1 ? "Yawns" : "Whistles", _layer);
  }
}

// The guard comes before the draw. With -1 a free driver gets 0 or 1, thus "Scary1" or "Scary2";
// with 2 neither branch matches and the current move goes on.
void HeroAnimation::PlayScary(int anim) {
  auto animator = GetAnimator();
  if (!animator || IsInAny({"Scary1", "Scary2", "Cake", "Stun"})) return;
  if (anim < 0) anim = Random::Range(0, 2);
  if (anim == 1) {
    animator->PlayOnLayer("Scary2", _layer);
  } else if (anim == 0) {
    animator->PlayOnLayer("Scary1", _layer);
  }
}

void HeroAnimation::PlayBadRoad() {
  auto animator = GetAnimator();
  // "BadRoad" is in its own guard so that calls repeated along a rough stretch let the shake play
  // out instead of restarting it.
  if (!animator || IsInAny({"Cake", "BadRoad", "Stun"})) return;
  animator->PlayOnLayer("BadRoad", _layer);
}

void HeroAnimation::Final() {
  auto animator = GetAnimator();
  if (!animator) return;
  // The order matters: the animator is reset first, then "Final" gets a number from 0 to 3, and
  // only then does "JumpOut" start, with the choice already in place. No guard applies, so the
  // finish overrides even a stun.
  animator->Rebind();
  _randomValue = Random::Range(0, 4);
  animator->SetInt("Final", _randomValue);
  animator->PlayOnLayer("JumpOut", _layer);
}

bool HeroAnimation::CheckCurrentAnimatorStateName(int layerIndex, const std::string& stateName) {
  auto animator = GetAnimator();
  return animator && animator->CurrentState(layerIndex).IsName(stateName);
}

void HeroAnimation::SetStopExitAnim(bool value) {
  // The animator is written only on a change. The flag is kept even when there is no animator to
  // tell.
  if (_stopExitAnim == value) return;
  _stopExitAnim = value;
  if (auto animator = GetAnimator()) animator->SetBool("StopExit", value);
}

void HeroAnimation::SetSpeedUp(bool value) {
  if (_speedUp == value) return;
  _randomValue = Random::Range(0, 2);
  if (auto animator = GetAnimator()) {
    // "SpeedId" is written before "Speed", so the variant is settled by the time the animator is
    // told of the speed. It is drawn anew at each change, not at each call.
    animator->SetInt("SpeedId", _randomValue);
    animator->SetBool("Speed", value);
  }
  _speedUp = value;
}

void HeroAnimation::SetLookBack(bool value) {
  if (_lookBack == value) return;
  _lookBack = value;
  if (auto animator = GetAnimator()) animator->SetBool("SpeedRear", value);
}

void HeroAnimation::PlayHighSpeed(bool trigger) {
  auto animator = GetAnimator();
  // No flag mirrors this parameter; the animator's own value is compared.
  if (animator && animator->GetBool("HighSpeed") != trigger)
    animator->SetBool("HighSpeed", trigger);
}

void HeroAnimation::PlayOnSpeedUp() {
  auto animator = GetAnimator();
  // The first boost starts the speed pose. A further one, while "Speed" is still set, leaves the
  // pose alone and has the driver voice its joy instead, if it has a `HeroSound`.
  if (animator && animator->GetBool("Speed")) {
    if (auto voice = GetComponent<Vehicles::HeroSound>()) voice->PlayRandomJoy();
  } else {
    SetSpeedUp(true);
  }
}

}  // namespace Cars
