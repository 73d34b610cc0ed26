// The hero who rides the boat and is painted with it. Its animator follows what happens around it:
// the boat's speed and jolts, a dive under water, the child's touches and long pauses, stickers
// dragged and pasted in the garage, and the jump ashore at the finish.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/Seams.h"

namespace Vehicles {
class HeroHeadAnimation;
}

namespace Boats {

class HeroStalkingEyes;

class Hero : public Component, public HeroShared, public Vehicles::IVehicleHero {
 public:
  // The hero on the boat (`instance`), as itself.
  static Hero* Current();

  // Leaves its seat for `parent` and jumps to `toPos`, in the world unless `local`.
  void Jump(Vec3 toPos, float power, float duration, Ref<SceneObject> parent,
            bool local = false) override;
  void SetOnBoatOrder(bool onBoat) override;
  // The garage's painting: the eyes follow stickers, and the head answers paint.
  void SetUpColoring() override;
  void ExitFromColoring() override;
  void SetCanChangeActivityState(bool value) override { canChangeActivityState = value; }
  void SetAnimatorInt(const std::string& name, int value) override { SetIntAnimation(name, value); }
  void SetAnimatorBool(const std::string& name, bool value) override {
    SetBoolAnimation(name, value);
  }
  // The island folk's eyes start following the hero.
  void StartStalking() override;
  void SetEatingEnabled(bool enabled) override;
  Component& AsComponent() override { return *this; }
  void PlayOnPaintAnim() override;
  void Cake();
  void EnableWhaleFun() { SetBoolAnimation("isWhaleFun", true); }
  void DisableWhaleFun() { SetBoolAnimation("isWhaleFun", false); }
  // The idle reaction counts again from now.
  void CanBeInactive();
  // Answers a tap on the boat or on itself: says hello with a hop, while it rides above water.
  void Greet();

  void SetIntAnimation(const std::string& name, int value);
  void SetBoolAnimation(const std::string& name, bool value);
  void SetAnimationBoolFalse(const std::string& name) { SetBoolAnimation(name, false); }
  void SetAnimationTrigger(const std::string& name);
  void ResetTriggerParameter(const std::string& name);
  void ResetColoringTriggerParameters();
  void PlayAnimation(const std::string& stateName);
  void PlayAnimationFromBeginning(const std::string& stateName);
  void RebindHeroAnimator();
  bool CheckCurrentAnimatorStateName(int layer, std::string_view stateName) const;
  // Of the reactions' layer.
  std::string GetCurrentClipName() const;

  bool IsInState(std::string_view state) const override {
    return CheckCurrentAnimatorStateName(_layer, state);
  }
  std::string FollowingEnterState() const override { return _followingEnter; }

  const Ref<Animator>& Animator() const { return heroAnimation; }
  // The reactions to what is held against the mouth.
  const std::string& EatState() const { return eat; }
  const std::string& NoState() const { return no; }
  bool IsFearing() const { return heroAnimation && heroAnimation->GetBool("isFearing"); }
  bool IsUnderWater() const { return isUnderWater; }

  bool canChangeActivityState = false;
  float velocityForFrighteningAnimation = 20;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void UpdateActivity();
  void UpdateWater();
  void UpdateBoatReactions();
  void ResetActivity();
  void EnableStalking(Ref<SceneObject> target);
  void DisableStalking();
  void PlayAnimOnPaste();
  bool InState(std::string_view state) const { return IsInState(state); }

  static constexpr int _hideOrder = -20, _onBoatOrder = -5;
  static constexpr float IdleSeconds = 7, JumpDelay = 0.2f, JumpAnimatorSpeed = 1.4f;
  static constexpr float EyesRestSeconds = 0.5f;
  // The greeting's hop, in the seat's units and seconds.
  static constexpr float HopHeight = 1.0f, HopSeconds = 0.4f;
  // Boat speeds, world units a second: backwards, fastest, and what counts as steady up and down.
  static constexpr float BackOn = -5, BackOff = -3, FastestOn = 15, FastestOff = 10, Steady = 10;
  // One in this many pasted stickers the hero does not like.
  static constexpr int DislikeOneIn = 10;

  float _waterLevel = -2.7f;
  Ref<SceneObject> heroTail;
  std::string jumpToBoat = "JumpToBoat", no = "No", severeFright = "SevereFright",
              underWaterStart = "UnderWaterStart", eat = "Eat";
  std::string _sneeze = "Sneeze", _cough = "Cough", _followingInside = "Follow_Inside",
              _followingEnter = "Follow_Enter";
  // The animator's layer that holds these states.
  int _layer = 0;
  Ref<engine::Animator> heroAnimation;
  bool _canBeActive = true, _canBeInactive = false, _touchBegan = false;
  bool isUnderWater = false;
  double _timeEndTapOrDrag = 0;
  Ref<HeroStalkingEyes> stalkingEyes;
  Ref<Vehicles::HeroHeadAnimation> headAnimation;
  Ref<CircleCollider> _headCollider;
  // The head's tap area in the garage, from the hero's feet.
  float _headRadius = 2.9f;
  Vec2 _headOffset{-0.2f, -0.25f};
  Tween _jumpTween, _turnTween, _hopTween;

  ENGINE_COMPONENT(
      Hero, Component,
      Fields(_waterLevel, heroTail, jumpToBoat, no, severeFright, underWaterStart, eat, _layer,
             _headRadius, _headOffset, velocityForFrighteningAnimation, canChangeActivityState),
      Operations(SetOnBoatOrder, SetUpColoring, ExitFromColoring, PlayOnPaintAnim, Cake, Greet,
                 EnableWhaleFun, DisableWhaleFun, CanBeInactive, SetAnimationTrigger,
                 ResetTriggerParameter, ResetColoringTriggerParameters, PlayAnimation,
                 PlayAnimationFromBeginning, RebindHeroAnimator, SetAnimationBoolFalse));
};

}  // namespace Boats
