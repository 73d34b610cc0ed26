// The raccoon who sits in the plane. It sulks when the plane crawls, shows its speed in turbo,
// holds on while the child steers, laughs, clashes and gets stunned when the sky hits it, follows
// the brush with its eyes in the painting garage, and at the landing shows its stars and, now and
// then, a sticker. Every piece reaches it through `HeroPlanes::instance`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/planes/vehicles/PlaneHero.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/hero/HeroHeadAnimation.h"

namespace Planes {

class FinishStars;
class FinishSticker;
class HeroPlanesStalkingEyes;

// What the hero's mood follows of the plane, each frame.
struct PlaneMood {
  float speed = 0;
  bool autopilot = false;
  bool turbo = false;
  // Steered by the finger and heading down.
  bool manualDescending = false;
};

class HeroPlanes : public Component, public Vehicles::IVehicleHero, public IPlaneHero {
 public:
  static inline Ref<HeroPlanes> instance;

  // Below this the plane crawls and the hero sulks, until it is faster than `HappySpeed`.
  static constexpr float SadSpeed = 4.5f;
  static constexpr float HappySpeed = 5;

  void PlayStunAnimation();
  void SetHeroTrigger(const std::string& triggerName);
  void SetHeroInt(const std::string& name, int value);
  void SetHeroBool(const std::string& name, bool value);
  void SetHeroFloat(const std::string& name, float value);
  AnimatorStateInfo GetCurrentAnimationClip();

  // The eyes follow `target` until stalking is off again.
  void EnableStalking(Ref<SceneObject> target);
  void DisableStalking();

  void StartHoldCycle() override;
  void ExitHoldCycle() override;
  void PlayTapAnimation() override;

  void ShowFinishStars() override;
  void HideFinishStars();
  void PlayHappyAnimation();
  void ShowSticker() override;
  void StopShowSticker();
  bool IsShowingSticker() const { return _showStickerRoutine.IsRunning(); }

  void ResetTransform();
  void ResetScale();
  void SetHeroSortingOrder();
  void ResetAnimatorParameters();

  void PlayAnimation(Vehicles::HeroAnimationType type);
  void PlayAnimationByName(const std::string& animation);
  void PlayRandomLaughAnimation();
  void PlayClashAnimation();
  void PlayFlipAnimation();

  // The painting garage's manners.
  void SetUpColoring();
  void ExitFromColoring();
  void PlayAnimOnPaste();
  void PlayOnPaintAnim() override;
  void EnableStalkingColoring(Ref<SceneObject> target);
  void DisableStalkingColoring();
  void ResetColoringTriggerParameters();
  void PlayHelloAnimation();
  bool IsInColoring();

  // The mood checks of one frame.
  void FollowPlane(const PlaneMood& plane);

  bool IsInState(std::string_view state) const override;
  std::string FollowingEnterState() const override { return _followingEnter; }
  const std::string& FollowingInsideState() const { return _followingInside; }

  Ref<SceneObject> heroFocusPoint;
  Ref<Collider> heroFaceCollider;
  float finishJumpEndHeight = -5.4f;
  float FinishJumpEndHeight() const override { return finishJumpEndHeight; }
  float HeroScale() const { return _heroScale; }
  Ref<SceneObject> StickerPoint() const { return _stickerPoint; }
  Ref<Animator> HeroAnimator() const { return heroAnimator; }
  Ref<HeroPlanesStalkingEyes> stalkingEyes;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void Listen(bool listen);

  float _heroScale = 1.4f;
  Ref<Animator> heroAnimator;
  bool _isPlayedSad = false;
  Ref<Body> rigid;
  int _clashAnimationCount = 0;
  int _sortingOrder = -5;
  Ref<SortingGroup> _sortingGroup;
  Task<> _showStickerRoutine;
  Ref<SceneObject> _stickerPoint;
  std::vector<Ref<FinishStars>> _finishStars;
  Ref<FinishSticker> _finishSticker;
  Ref<Vehicles::HeroHeadAnimation> _headAnimation;
  Ref<Collider> _headCollider;

  std::string _sneeze = "Sneeze", _cough = "Cough";
  std::string _followingInside = "Follow_Inside", _followingEnter = "Follow_Enter";

  ENGINE_COMPONENT(HeroPlanes, Component,
                   Fields(heroFocusPoint, heroFaceCollider, finishJumpEndHeight, _heroScale,
                          _clashAnimationCount, _sortingOrder, _stickerPoint, _headAnimation,
                          _headCollider),
                   Operations(PlayStunAnimation, SetHeroTrigger, PlayTapAnimation, ShowFinishStars,
                              HideFinishStars, PlayHappyAnimation, ShowSticker, StopShowSticker,
                              ResetScale, SetHeroSortingOrder, PlayAnimationByName,
                              PlayRandomLaughAnimation, PlayClashAnimation, PlayFlipAnimation,
                              PlayAnimOnPaste, PlayOnPaintAnim, DisableStalkingColoring,
                              ResetColoringTriggerParameters, PlayHelloAnimation));
};

}  // namespace Planes
