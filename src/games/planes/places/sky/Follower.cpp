/*
 * Sends a hidden character along a short path ahead of the plane and hides it again at the end.
 * Follow places and shows it, SetPaths works out the points and mirrors it for a plane flying
 * left, and DisableObject restores it. The tune has its own tween, so it can fade on after the
 * character is hidden.
 */
#include "games/planes/places/sky/Follower.h"

#include "engine/tween/Tweens.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes {

void FollowerCharacter::OnFirstFrame() { ShowArt(false); }

void FollowerCharacter::OnEnable() {
  if (_followerObject) _startScale = _followerObject->LocalScale();
  if (_collider) _collider->SetEnabled(true);
  ShowArt(false);
}

void FollowerCharacter::OnDestroy() {
  _follow.Kill();
  _volume.Kill();
}

void FollowerCharacter::ShowArt(bool on) {
  if (_followerObject) _followerObject->SetActive(on);
  if (_followerObjectParent) _followerObjectParent->SetActive(on);
}

void FollowerCharacter::Follow() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane || !_followerObjectParent) return;
  // One flight a pass: the trigger is back when the place comes round again.
  if (_collider) _collider->SetEnabled(false);
  Vec3 p = plane->Object().Position();
  _followerObjectParent->SetPosition({p.x, p.y + _offsetY, 0});
  ShowArt(true);
  SetPaths(p);
  _follow.Kill();
  _follow = Tweens::Path(_followerObjectParent, _paths, _followingTime, _pathType)
                .Ease(Ease::Linear)
                .OnComplete(this, &FollowerCharacter::DisableObject);
}

void FollowerCharacter::SetPaths(Vec3 p) {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  float s = !plane || plane->Direction().x >= 0 ? 1.0f : -1.0f;
  if (s < 0 && _followerObject) {
    Vec3 scale = _followerObject->LocalScale();
    _followerObject->SetLocalScale({-scale.x, scale.y, scale.z});
  }
  // With the default distances, a plane at (0, 5) flying right gives (10, 5), (18, 5) and (20, 7).
  // Flying left gives (-10, 5), (-18, 5) and (-20, 7).
  Vec3 first{p.x + AheadOfPlane * s, p.y, 0};
  Vec3 second = first + Vec3(s * _followingDistance, 0, 0);
  _paths = {first, second, second + Vec3(s * _offsetY, _offsetY, 0)};
}

void FollowerCharacter::DisableObject() {
  _follow.Kill();
  ShowArt(false);
  if (_followerObject) _followerObject->SetLocalScale(_startScale);
  FadeVolume(0);
  if (_animator) _animator->Rebind();
}

void FollowerCharacter::FadeVolume(float volume) {
  if (volume < 0 || volume > 1 || !_audioSource) return;
  // A target of 0.5 starts the tune from silence. A target of 0 fades from the current volume and
  // stops the source at the end.
  if (volume > 0.1f) {
    _audioSource->SetVolume(0);
    _audioSource->Play();
  }
  _volume.Kill();
  _volume =
      Tweens::To(_audioSource, &AudioSource::Volume, &AudioSource::SetVolume, volume, FadeSeconds)
          .OnComplete(this, [this, volume] {
            if (volume < 0.1f && _audioSource) _audioSource->Stop();
          });
}

}  // namespace Planes
