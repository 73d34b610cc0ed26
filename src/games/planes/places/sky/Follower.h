#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/colliders/AnyCollider.h"

namespace Planes {

// A character that turns up beside the plane and flies a short curve ahead of it, its tune fading
// in and out. Facing the plane's way: flying left, it shows mirrored on the plane's left.
class FollowerCharacter : public Component {
 public:
  static constexpr float AheadOfPlane = 10, FadeSeconds = 2;

  void Follow();
  void FadeVolume(float volume);
  void DisableObject();
  // The three points after the plane at `planePosition`.
  void SetPaths(Vec3 planePosition);

  const std::vector<Vec3>& Paths() const { return _paths; }
  bool Following() const { return _follow.IsActive(); }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override { DisableObject(); }
  void OnDestroy() override;
  void ShowArt(bool on);

  Ref<AnyCollider> _collider;
  Ref<Animator> _animator;
  Ref<SceneObject> _followerObjectParent, _followerObject;
  Ref<AudioSource> _audioSource;
  float _offsetY = 2, _followingDistance = 8, _followingTime = 3;
  Vec3 _startScale{1};
  Tweens::PathType _pathType = Tweens::PathType::CatmullRom;
  std::vector<Vec3> _paths = std::vector<Vec3>(3);
  Tween _follow, _volume;

  ENGINE_COMPONENT(FollowerCharacter, Component,
                   Fields(_collider, _animator, _followerObjectParent, _followerObject,
                          _audioSource, _offsetY, _followingDistance,
                          (_followingTime, AtLeast(0.05))),
                   Operations(Follow, FadeVolume, DisableObject));
};

}  // namespace Planes
