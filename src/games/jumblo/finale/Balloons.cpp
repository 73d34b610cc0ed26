/*
 * Keeps a balloon's popped state in its animator's bool, which a press sets and the group's
 * controller later clears. Nothing else records which balloons have popped.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/touch/PressHandler.h"

namespace Jumblo {

// A balloon that pops at a press. Its animator does the popping, and calls `PlaySound`.
class BalloonPop : public Component, public PressHandler {
 public:
  void RebindAnimator() { _animator->Rebind(); }
  void PlaySound() { _mainSource->Play(); }

 private:
  void OnCreate() override {
    _animator = GetComponent<Animator>();
    // Hiding the balloon would otherwise lose its state, and with it the mark that `ResetBalloons`
    // looks for.
    _animator->SetKeepsStateWhenInactive(true);
  }
  void OnPress() override { _animator->SetBool(_animatinoTrigger, true); }

  // Set as a bool, so it stays true until cleared. `ResetBalloons` tests and clears "Boom" by that
  // very name, so a balloon given another one here is passed over.
  std::string _animatinoTrigger = "Boom";
  Ref<AudioSource> _mainSource;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(BalloonPop, Component, Fields(_animatinoTrigger, _mainSource),
                   Operations(RebindAnimator, PlaySound));
};

// One group of balloons; its index in the controller's list is the id that `RebindBalloonsById`
// takes.
struct BalloonsAnimatorRebind {
  std::vector<Ref<Animator>> _balloonAnimators;

  ENGINE_RECORD(BalloonsAnimatorRebind, Fields(_balloonAnimators));
};

// Brings the popped balloons of a group back, for when that group is out of sight.
class BalloonsController : public Component {
 public:
  void RebindBalloonsById(int id) {
    ResetBalloons(_balloonsAnimatorRebinds.at(id)._balloonAnimators);
  }

 private:
  void OnCreate() override { _mainAnimator->SetKeepsStateWhenInactive(true); }

  static void ResetBalloons(const std::vector<Ref<Animator>>& animators) {
    for (const Ref<Animator>& balloon : animators) {
      // Whole balloons are skipped, so they don't play the restart animation.
      if (!balloon->GetBool("Boom")) continue;
      balloon->SetBool("Boom", false);
      balloon->Play("balloonRestart");
    }
  }

  Ref<Animator> _mainAnimator;
  std::vector<BalloonsAnimatorRebind> _balloonsAnimatorRebinds;

  ENGINE_COMPONENT(BalloonsController, Component, Fields(_mainAnimator, _balloonsAnimatorRebinds),
                   Operations(RebindBalloonsById));
};

}  // namespace Jumblo
