// A garage of a vehicle game's yard: its gate rolls up and down with a rattle, and its hero steps
// out and goes back in. The yard's scene wires what calls them.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"

namespace Vehicles {

class GarageMenuObject : public Component {
 public:
  static constexpr float GateSeconds = 0.5f;

  // The gate rises, after half a second, or falls, at once; `onComplete` runs when it stands.
  void OpenOrCloseGate(bool isOpen, Callback<> onComplete = {});
  // For buttons: a gate that stands as asked stays, without a rattle.
  void OpenGate() {
    if (!isOpenGate) OpenOrCloseGate(true);
  }
  void CloseGate() {
    if (isOpenGate) OpenOrCloseGate(false);
  }
  void EnableAnimator(bool value);
  // Shows or hides the hero after `time` seconds.
  void SetHeroActive(bool state, float time);
  void ShowHero();
  void HideHero();

  Ref<Animator> GetAnimator();
  bool IsOpenGate() const { return isOpenGate; }

  Ref<SceneObject> gate;
  Ref<SceneObject> hero;
  float openedGatePosY = 10;
  std::shared_ptr<AudioClip> doorOpeningSound;

 private:
  // A gate that the scene has open stands open from the start.
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Animator> _animator;
  bool _animatorSought = false;
  bool isOpenGate = false;
  Tween _gateTween, _heroCall;

  ENGINE_COMPONENT(GarageMenuObject, Component,
                   Fields(gate, hero, openedGatePosY, doorOpeningSound, isOpenGate),
                   Operations(OpenGate, CloseGate, EnableAnimator, ShowHero, HideHero));
};

}  // namespace Vehicles
