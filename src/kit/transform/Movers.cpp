/*
 * Turns configured data into tweens and per-frame steps. A sequenced component reaches its mover
 * through `GetMover`, and the mover's `Move` builds the tween that its `Begin` starts. The
 * stepping movers share one loop, `Run`, which differs only in the `Step` it calls, while the
 * texture's tween writes to the renderer's own material.
 */
#include "kit/transform/Movers.h"

namespace VezodOdod::CoreFramework {

// The data's ease shapes each single move here, and `Play` applies it once more to the sequence as
// a whole.
Tween Mover::Move() {
  return _sequenceData->Play([this](Vec3 point, float seconds) {
    Tween move = Tweens::LocalMove(_selfTransform, point, seconds).Ease(_sequenceData->EaseType());
    return _sequenceData->IsRelative() ? move.Relative() : move;
  });
}

// Each offset counts from where the move before it ended: (1, 0) twice ends at 2 along x.
Tween OffsetMover::Move() {
  return _sequenceData->Play([this](Vec3 offset, float seconds) {
    return Tweens::LocalMove(_selfTransform, offset, seconds).Relative();
  });
}

Tween RectMover::Move() {
  return _sequenceData->Play([this](Vec3 point, float seconds) {
    return Tweens::AnchoredMove(RectTransform::Of(*_selfTransform), point, seconds)
        .Ease(_sequenceData->EaseType());
  });
}

// The place is recorded once, before a mover exists that could change it, so every reset returns
// to that same place.
Mover& BaseSequencedMover::GetMover() {
  if (!_mover) {
    _initialPosition = Place();
    _mover = MakeMover();
  }
  return *_mover;
}

// Ending comes first, or a running tween would overwrite the restored place. As `End` goes through
// `GetMover`, the place is recorded even if this is the first call.
void BaseSequencedMover::ResetToDefault() {
  End();
  SetPlace(_initialPosition);
}

// The loop has no exit of its own, so only the token can end it, at the wait between steps.
Task<> SteppingMover::Run(CancellationToken token) {
  for (;;) {
    Step();
    co_await EndOfFrame(token);
  }
}

void DirectionMover::Step() {
  // The direction is not normalised, so its length multiplies the speed: (3, 4) moves five times
  // as far as (1, 0).
  Vec3 step(_movementData->Direction() * _movementData->Speed() * Time::Delta(), 0);
  Object().SetPosition(Object().Position() + Object().Rotation() * step);
}

void ObjectPositionRepeater::Step() {
  SceneObject& object = _transform ? *_transform : Object();
  bool local = _repeatPositionData->IsLocalPosition();
  Vec2 position = PositionOf(object, local), wrapped = position;
  for (int axis : {0, 1}) {
    // A shift of twice the limit keeps the overshoot: with a limit of 10, 10.5 becomes -9.5. There
    // is one shift for each step, so 35 becomes 15 and then, a step later, -5.
    float limit = _repeatPositionData->MaxAxisDistance()[axis];
    if (limit > 0 && std::abs(position[axis]) > limit)
      wrapped[axis] -= Sign(position[axis]) * 2 * limit;
  }
  // Without a wrap nothing is written or raised, and a wrap on both axes raises one event.
  if (wrapped == position) return;
  PutAt(object, {wrapped, 0}, local);
  _onReplacedEvent();
}

void TextureMover::Begin() {
  Ref<Renderer> renderer = GetComponent<Renderer>();
  const TextureMovementData& data = *_movementData;
  Vec2 end = renderer->OwnMaterial().TextureOffset(data.TextureName()) + data.Direction();
  // Holds the renderer by value, because the tween calls this long after `Begin` has returned.
  auto set = [renderer](Vec2 offset) { renderer->OwnMaterial().SetTextureOffset(offset); };
  _moveTween.Start(
      Tweens::Value(renderer, renderer->OwnMaterial().TextureOffset(), end, data.Speed(), set)
          .Loops(data.Loops())
          .Ease(data.GetEase()));
}

}  // namespace VezodOdod::CoreFramework
