// A hero figure of the cars menus: a tap makes it answer, and while it waits it looks up now and
// then. It only starts a move from a state tagged "Idle", so no move cuts another short.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/pointers/PointerEvent.h"

namespace Cars {

class HeroTap : public Component, public PointerClickHandler {
 public:
  static constexpr float LookUpSeconds = 6.5f;

  void Play(const std::string& state);
  // Shakes its head.
  void PlayAnimation() { Play("No"); }
  // Laughs or jumps.
  void PlayRandom();
  // Looks up at once and then every 6.5 s while on.
  void SwitchWaiterAnimation(bool isPlay);
  void StartWaiting() { SwitchWaiterAnimation(true); }
  void StopWaiting() { SwitchWaiterAnimation(false); }

  void OnPointerClick(PointerEvent&) override { onClick(); }

 private:
  void OnFirstFrame() override { _animator = GetComponent<Animator>(); }
  Task<> EnableAnimation(float waiter);

  Ref<Animator> _animator;
  Task<> _playAnimation;
  int _animationId = 0;
  Event<> onClick;

  ENGINE_COMPONENT(HeroTap, Component, Fields(onClick),
                   Operations(PlayAnimation, PlayRandom, StartWaiting, StopWaiting));
};

}  // namespace Cars
