#include "engine/animation/Animator.h"
#include "ui/widgets/ScreenShape.h"

// These three act when their state is entered.
class AnimatorResetTrigger : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    animator.ResetTrigger(parameter);
  }

  std::string parameter;

  ENGINE_TYPE(AnimatorResetTrigger, StateBehaviour, Fields(parameter));
};

class AnimatorSetBool : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    animator.SetBool(parameter, value);
  }

  std::string parameter;
  bool value = false;

  ENGINE_TYPE(AnimatorSetBool, StateBehaviour, Fields(parameter, value));
};

// Tells the machine that the screen is one of the widest.
class CheckIphoneX : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    if (GameUtils::GetAspectRatio() == GameUtils::GameAspectRatio::NineteenToNine) {
      animator.SetBool("iphoneX", true);
    }
  }

  ENGINE_TYPE(CheckIphoneX, StateBehaviour);
};

// Starts its animators afresh whenever it is enabled.
class RebindPlatformAnimations : public Component {
  void OnEnable() override {
    for (const Ref<Animator>& animator : animations) {
      if (animator) animator->Rebind();
    }
  }

  std::vector<Ref<Animator>> animations;

  ENGINE_COMPONENT(RebindPlatformAnimations, Component, Fields(animations));
};
