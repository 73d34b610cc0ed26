#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/tween/Tweens.h"

namespace Spellnook {

// The glow that runs round a door of the hall now and then: a spark that leaves a trail and
// sparkles, `_animationDuration` seconds on and `_waitDuration` off, over and over, from
// `_initialDelay` real seconds after the hall opens.
class MenuDoorAnimation : public Component {
 public:
  void StartAnimation() {
    _sequence.Kill();
    _sequence = Tweens::Sequence()
                    .AppendCall(this, &MenuDoorAnimation::EnableEffect)
                    .AppendInterval(_animationDuration)
                    .AppendCall(this, &MenuDoorAnimation::DisableEffect)
                    .AppendInterval(_waitDuration)
                    .Loops(Forever);
  }
  void EnableEffect() {
    if (_animator) {
      _animator->SetEnabled(true);
      // Round the door from its start each time.
      _animator->Rebind();
    }
    if (_trail) {
      _trail->Clear();
      _trail->SetEmitting(true);
    }
    if (_particles) _particles->Play();
  }
  void DisableEffect() {
    if (_animator) _animator->SetEnabled(false);
    if (_trail) _trail->SetEmitting(false);
    if (_particles) _particles->Stop();
  }

 private:
  void OnCreate() override { DisableEffect(); }
  void OnFirstFrame() override {
    _delay = Tweens::DelayedCall(_initialDelay, this, &MenuDoorAnimation::StartAnimation);
  }
  void OnDestroy() override {
    _delay.Kill();
    _sequence.Kill();
  }

  Ref<ParticleSystem> _particles;
  Ref<TrailRenderer> _trail;
  Ref<Animator> _animator;
  float _initialDelay = 0;
  float _animationDuration = 4;
  float _waitDuration = 16;
  Tween _delay, _sequence;

  ENGINE_COMPONENT(MenuDoorAnimation, Component,
                   Fields(_particles, _trail, _animator, (_initialDelay, AtLeast(0)),
                          (_animationDuration, AtLeast(0)), (_waitDuration, AtLeast(0))),
                   Operations(StartAnimation, EnableEffect, DisableEffect));
};

}  // namespace Spellnook
