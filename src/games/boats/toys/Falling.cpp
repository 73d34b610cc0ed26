/*
 * Plays a toy's entrance and then hands the toy to the physics. OnFirstFrame shrinks it, makes its
 * body kinematic and waits for timeBeforeAnimation; Enter then runs the hop and the fall, and the
 * last call of its sequence gives body and collider back.
 */
#include "games/boats/toys/Falling.h"

#include "engine/tween/Tweens.h"
#include "games/boats/props/BoatSceneController.h"

namespace Boats {

void FallingObjectAnimation::OnCreate() {
  if (!parent && BoatSceneController::instance)
    parent = BoatSceneController::instance->bouyContainer;
  _rb = GetComponent<Body>();
  _polCollider = GetComponent<Collider>();
}

void FallingObjectAnimation::OnFirstFrame() {
  rotationAngle = isRotating ? Vec3(0, 0, 180) : Vec3(0, 0, 0);
  if (_rb) _rb->SetType(BodyType::Kinematic);
  Object().SetLocalScale(Vec3(StartScale));
  Object().SetLocalAngles({0, 0, 0});
  if (parent) Object().SetParent(parent);
  _entering = true;
  CallAfter(timeBeforeAnimation, [this] { Enter(); });
}

void FallingObjectAnimation::Enter() {
  if (_polCollider) _polCollider->SetEnabled(false);
  const Vec3 at = Object().Position();
  // Both ends are measured from the starting place, not one from the other: from (2, 3) the toy
  // hops to (1.5, 3.5) and falls to (-4, -4). With a duration of 1 the hop takes 0.5 seconds and
  // the fall 1.
  const Vec3 hop{at.x + HopBy.x, at.y + HopBy.y, 0}, fall{at.x + FallBy.x, at.y + FallBy.y, 0};
  const float d = animatioDuration;
  Ref<SceneObject> self = &Object();
  _entrance =
      Tweens::Sequence()
          .Append(Tweens::Move(self, hop, d / 2).Ease(move_Ease))
          .Join(Tweens::Rotate(self, rotationAngle, d / 2, Tweens::Turn::Full).Ease(move_Ease))
          .Join(Tweens::Scale(self, scaleMultiplier, d / 2))
          .Append(Tweens::Move(self, fall, d).Ease(move_Ease))
          .Join(Tweens::Rotate(self, {0, 0, 360}, d, Tweens::Turn::Full).Ease(move_Ease))
          .Join(Tweens::Scale(self, scaleMultiplier, d))
          .AppendCall(this, [this] {
            _entering = false;
            if (_rb) _rb->SetType(BodyType::Dynamic);
            if (_polCollider) _polCollider->SetEnabled(true);
          });
}

}  // namespace Boats
