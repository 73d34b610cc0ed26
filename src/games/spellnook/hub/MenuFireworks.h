// The fireworks wand: a few rockets burst over the hall one after another, and while the magic
// lasts, a quick tap anywhere bursts one more where the finger was lifted.
#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Spellnook::Gameplay::Menu {

class MenuFireworks : public Component {
 public:
  void InitObject();
  // One more launch, a random pause after the last one scheduled.
  void EnableFirework();
  void DisableObject();

  Event<> FireWorksPlay;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Launch();

  int _effectEnabledNumber = 3;
  Vec2 _minMaxStartDelay{0.5f, 1.5f};
  std::vector<Ref<ParticleSystem>> _fireworkParticles;
  float _disableCallDelay = 0.2f;
  Tween _delayedCallTween;
  float _startDelay = 0;

  ENGINE_COMPONENT(MenuFireworks, Component,
                   Fields((_effectEnabledNumber, AtLeast(0)), _minMaxStartDelay, _fireworkParticles,
                          (_disableCallDelay, AtLeast(0)), FireWorksPlay),
                   Operations(InitObject, EnableFirework, DisableObject));
};

class MenuFireworkOnTouch : public Component {
 public:
  void InitObject();
  void DisableObject();
  // Follows finger 0; true while there is a finger.
  bool CheckTouch();
  void TouchToScreen();
  // Bursts one where the object stands, when the touch was short enough.
  void EnableFireworkOnTouch();
  void ReleaseTouchScreen() {
    EnableFireworkOnTouch();
    _timerTouchUp = 0;
  }

  // Longer touches launch nothing.
  static constexpr float TapSeconds = 0.2f;

  Event<> StartFireWorks;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;

  std::vector<Ref<ParticleSystem>> _fireworkParticles;
  float _timerTouchUp = 0;
  bool _canFirework = false;

  ENGINE_COMPONENT(MenuFireworkOnTouch, Component, Fields(_fireworkParticles, StartFireWorks),
                   Operations(InitObject, DisableObject, EnableFireworkOnTouch,
                              ReleaseTouchScreen));
};

}  // namespace Spellnook::Gameplay::Menu
