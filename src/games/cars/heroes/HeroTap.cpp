/*
 * Plays a hero's moves by state name and, while it waits, runs a loop that starts one of two
 * look-up moves, pauses and picks again until stopped.
 */
#include "games/cars/heroes/HeroTap.h"

#include "shell/services/layout/ScreenClasses.h"

namespace Cars {

void HeroTap::Play(const std::string& state) {
  if (_animator && _animator->CurrentState(0).IsTag("Idle")) _animator->Play(state);
}

void HeroTap::PlayRandom() { Play(Random::Range(0, 2) == 0 ? "Laughing" : "Jump"); }

void HeroTap::SwitchWaiterAnimation(bool isPlay) {
  if (!isPlay) {
    _playAnimation.Stop();
    _playAnimation = {};
    return;
  }
  // A second start while the loop runs changes nothing, so loops don't pile up.
  if (_playAnimation.IsRunning() || !Object().IsActive()) return;
  _playAnimation = StartRoutine(EnableAnimation(LookUpSeconds));
}

Task<> HeroTap::EnableAnimation(float waiter) {
  for (;;) {
    _animationId = Random::Range(0, 2);
    if (!_animator) _animator = GetComponent<Animator>();
    if (_animator) {
      // Read again on each round, so a changed screen shape takes effect.
      bool fourByThree = Cars2::_Utils::CurrentScreenType() == Cars2::_Utils::ScreenType::Type4x3;
      _animator->Play(_animationId == 1 ? "LookUp" : fourByThree ? "LookUp4x3" : "LookUp3");
    }
    co_await Seconds(waiter);
  }
}

}  // namespace Cars
