// Eyes whose pupils follow a target within their eyes: the boat hero's, which watch a sticker
// dragged in the garage, and those of island folk, which watch the hero sail by.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace Boats {

struct Eye {
  // Where the pupil rests, and the pupil.
  Ref<SceneObject> eyeParent, eye;
  float radiusOfMovement = 0.1f;

  ENGINE_RECORD(Eye, Fields(eyeParent, eye, radiusOfMovement));
};

// Moves each pupil a step towards `target`, no farther from its rest than its radius.
void StalkEyes(const std::vector<Eye>& eyes, const SceneObject& target, float eyeSpeed);

// The boat hero's: the hero switches them on in the garage, and they follow while it is in its
// following state.
class HeroStalkingEyes : public Component {
 public:
  void SetTarget(Ref<SceneObject> target) { _target = target; }
  void EnableStalking() { _canStalk = true; }
  void DisableStalking() { _canStalk = false; }
  // Back to rest over so many seconds, or at once.
  void ResetEyesPosition(float resetDuration);
  void ResetEyes();

 private:
  void OnCreate() override;
  void OnFrame() override;

  float eyeSpeed = 5;
  std::vector<Eye> eyes;
  Ref<SceneObject> _target;
  bool _canStalk = false;
  std::string _followingInside = "Follow_Inside";
  std::vector<Tween> _resets;

  ENGINE_COMPONENT(HeroStalkingEyes, Component, Fields(eyeSpeed, eyes, _followingInside),
                   Operations(EnableStalking, DisableStalking, ResetEyes));
};

// Island folk: all of them watch the hero once `StartStalking` is called, until a new one comes.
class StalkingEyes : public Component {
 public:
  static void StartStalking() { OnStartStalking(); }
  static void EnableStalking() { _canStalk = true; }
  void EnableStalkFromAnimator() { _canStalk = true; }
  void DisableStalkFromAnimator() { _canStalk = false; }

  static inline Event<> OnStartStalking;

 private:
  void OnCreate() override;
  void OnDestroy() override { OnStartStalking.RemoveAllOf(this); }
  void OnFrame() override;

  static inline bool _canStalk = false;

  float eyeSpeed = 5;
  std::vector<Eye> eyes;
  Ref<SceneObject> _target;

  ENGINE_COMPONENT(StalkingEyes, Component, Fields(eyeSpeed, eyes),
                   Operations(EnableStalkFromAnimator, DisableStalkFromAnimator));
};

}  // namespace Boats
