/*
 * Carries out the motions of crystals and keeps what a reset needs. Each DragObject owns one
 * tween, and a new motion first completes the one before it, including its end callback. The
 * target is currentDropPosition, which the caller sets before asking for a move. On a reset the
 * crystal returns to its start place, while the place restores its own isEmpty flag.
 */
#include "games/spellnook/crystals/CrystalPieces.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Spellnook::Gameplay::Crystals {

void PositionToDrop::OnEnable() {
  Signals::Get<ResetTheGameSignal>().AddListener(this, &PositionToDrop::ResetDropPsition);
}

void PositionToDrop::OnDisable() {
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PositionToDrop::ResetDropPsition);
}

void DragObject::OnCreate() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
  // The place set in the fields is remembered as home, and its layerOrder is overwritten with the
  // sprite's order, so a crystal coming back is drawn as it was at first.
  _startDropPosition = currentDropPosition;
  if (_startDropPosition && sprite) _startDropPosition->layerOrder = sprite->Order();
}

// Needs a currentDropPosition; both callers check for one. The scale and turn are joined to the
// move, so all three together last `time`.
Sequence DragObject::StepsToPlace(float time) const {
  SceneObject& place = currentDropPosition->Object();
  return Tweens::Sequence()
      .Append(Tweens::Move(&Object(), place.Position(), time).Ease(Ease::Linear))
      .Join(Tweens::Scale(&Object(), place.LocalScale(), time).Ease(Ease::Linear))
      .Join(Tweens::Rotate(&Object(), place.Angles(), time).Ease(Ease::Linear));
}

void DragObject::MoveToDropPosition(float time, Callback<> onComplete) {
  KillTween();
  // With no place to go to, onComplete is not called.
  if (!currentDropPosition) return;
  // Kept for the end of the motion, so the order comes from the place travelled to even if
  // currentDropPosition changes meanwhile.
  Ref<PositionToDrop> place = currentDropPosition;
  _tweenSequence = StepsToPlace(time).AppendCall(this, [this, place, onComplete] {
    onComplete();
    if (place) SetOrder(place->LayerOrder());
  });
}

void DragObject::DropDownWithAnimation(float time, Callback<> onComplete) {
  KillTween();
  if (!currentDropPosition) return;
  Ref<PositionToDrop> place = currentDropPosition;
  Vec3 at = place->Object().Position();
  // The trip, the rise and the fall each last `time`: 0.15 gives 0.45 seconds before onComplete
  // runs.
  _tweenSequence = StepsToPlace(time)
                       .Append(Tweens::Move(&Object(), at + Vec3(0, HopHeight, 0), time))
                       .Append(Tweens::Move(&Object(), at, time))
                       .AppendCall(this,
                                   [this, place, onComplete] {
                                     onComplete();
                                     if (place) SetOrder(place->LayerOrder());
                                   })
                       .Ease(Ease::InSine);
}

void DragObject::ResetDragObject() {
  if (!_startDropPosition) return;
  // Must come before the placing below, since completing a motion puts the crystal at that
  // motion's end.
  KillTween();
  SceneObject& place = _startDropPosition->Object();
  Object().SetPosition(place.Position());
  Object().SetLocalScale(place.LocalScale());
  Object().SetRotation(place.Rotation());
  SetOrder(_startDropPosition->LayerOrder());
  currentDropPosition = _startDropPosition;
}

void DragObject::TornadoMove() {
  KillTween();
  Vec3 start = Object().LocalPosition();
  // The angle starts at the distance, taken as radians.
  auto angle = std::make_shared<float>(glm::length(start - TornadoCentre));
  _tweenSequence = Tweens::Sequence()
                       .Append(Tweens::Value<float>(
                                   this, 0, 1, TornadoSeconds,
                                   [this, start, angle](float t) {
                                     *angle += Time::Delta() * TornadoSpeed;
                                     // The radius runs from the starting height to the centre's:
                                     // from y = 2.5 it is 2.5 at first, 0.5 halfway and -1.5 at
                                     // the end, a negative radius lying on the opposite side.
                                     float r = start.y + (TornadoCentre.y - start.y) * t;
                                     Object().SetLocalPosition(
                                         {std::sin(*angle) * r + TornadoCentre.x,
                                          std::cos(*angle) * r + TornadoCentre.y, TornadoCentre.z});
                                   })
                                   .Ease(Ease::Linear))
                       .Join(Tweens::Scale(&Object(), 0, TornadoSeconds).Ease(Ease::Linear));
}

// Leaves currentDropPosition and the drawing order alone, so the crystal keeps its claim wherever
// it is sent.
void DragObject::MoveToPosition(Vec3 position, float time, Callback<> onComplete, Ease ease) {
  KillTween();
  _tweenSequence = Tweens::Sequence()
                       .Append(Tweens::Move(&Object(), position, time))
                       .AppendCall(std::move(onComplete))
                       .Ease(ease);
}

}  // namespace Spellnook::Gameplay::Crystals
