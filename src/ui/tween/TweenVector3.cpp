/*
 * Moves, turns and scales objects by blending three numbers between two endpoints. The setters
 * note which axes were given, Init fills the gaps from the object's current state, and Apply
 * writes the value for the current easevalue. The kinds differ in how they read and write the
 * numbers; TweenRotate can also circle a point instead.
 */
#include "ui/tween/TweenVector3.h"

#include "core/extensions/NDebug.h"
#include "engine/canvas/RectTransform.h"

namespace TweenUI {

TweenVector3::Handle TweenVector3::Give(Endpoint& point, int axis, float value) {
  point.value[axis] = value;
  // This mark, not the number, makes the tween claim the axis.
  return Set(point.given[axis], true);
}

void TweenVector3::Init() {
  if (!transform) return;
  Vec3 current = ValueOf(*transform);
  for (Endpoint* point : {&start, &end}) {
    if (point->source) {
      point->value = ValueOf(*point->source);
      // A source supplies all three axes and overrides numbers given before.
      point->given = glm::bvec3(true);
    }
    // Picks axis by axis: with the object at (5, 6, 7) and only ToX(10) called, the start becomes
    // (5, 6, 7) and the end (10, 6, 7).
    point->value = glm::mix(current, point->value, point->given);
  }
  valueVector3 = start.value;
}

bool TweenVector3::HasTransform() const {
  if (!transform) NDebug::Log(fmt::format("target is null on {}", KindName()));
  return static_cast<bool>(transform);
}

void TweenVector3::Apply() {
  if (!HasTransform()) return;
  // Unclamped, so that curves passing 1 can overshoot the end.
  Vec3 onTheWay = LerpUnclamped(start.value, end.value, easevalue);
  // Unclaimed axes take the object's present value, which lets another tween drive them meanwhile.
  valueVector3 = glm::mix(ValueOf(*transform), onTheWay, Axes());
  Run(onUpdateVector3, valueVector3);
  // Checked again because the callback may have destroyed the object.
  if (transform) SetValue(*transform, valueVector3);
}

void TweenVector3::TakeShorterWay() {
  for (int axis = 0; axis < 3; ++axis) {
    // From 350 to 10 the way is -340, so the start becomes -10 and the turn is 20. Exactly 180
    // stays as it is, and only one full turn is taken off.
    float way = end.value[axis] - start.value[axis];
    if (way < -180) start.value[axis] -= 360;
    if (way > 180) end.value[axis] -= 360;
  }
}

bool TweenVector3::Displaces(const Base& other) const {
  // Equal types make the cast below valid.
  return transform && other.transform == transform && typeid(other) == typeid(*this) &&
         CheckStop(static_cast<const TweenVector3&>(other));
}

void TweenVector3::Reset() {
  Base::Reset();
  // Keeps the number but clears the given axes and the source, so a reused tween claims nothing.
  start = {start.value};
  end = {end.value};
  onUpdateVector3 = {};
  isLocal = true;
  valueVector3 = {};
}

Vec3 TweenMove::ValueOf(SceneObject& object) const {
  if (isAnchored) return Vec3(object.GetComponent<RectTransform>()->AnchoredPosition(), 0);
  return isLocal ? object.LocalPosition() : object.Position();
}

void TweenMove::SetValue(SceneObject& object, Vec3 value) const {
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4. This rounds all axes, even
  // unclaimed ones, while valueVector3 stays unrounded.
  if (snap) value = glm::roundEven(value);
  if (isAnchored) return object.GetComponent<RectTransform>()->SetAnchoredPosition(value);
  if (isLocal) return object.SetLocalPosition(value);
  object.SetPosition(value);
}

TweenRotate::Handle TweenRotate::Around(Vec3 point, Vec3 axis, float angle) {
  aroundPoint = point;
  aroundAxis = axis;
  aroundAngle = angle;
  return Set(rotateRound, true);
}

Vec3 TweenRotate::ValueOf(SceneObject& object) const {
  return isLocal ? object.LocalAngles() : object.Angles();
}

void TweenRotate::SetValue(SceneObject& object, Vec3 value) const {
  if (isLocal) return object.SetLocalAngles(value);
  object.SetAngles(value);
}

void TweenRotate::Init() {
  TweenVector3::Init();
  // Must follow the base Init, which fills in the missing ends that are compared here.
  if (!disableFixing) TakeShorterWay();
}

void TweenRotate::Apply() {
  if (!rotateRound) return TweenVector3::Apply();
  Vec3 axis = Normalized(aroundAxis);
  if (!HasTransform() || axis == Vec3(0)) return;
  // With an easevalue of 0.5 and an angle of 90, this step turns by 45 degrees.
  Quat turn = glm::angleAxis(easevalue * aroundAngle * DegreesToRadians, axis);
  transform->SetPosition(aroundPoint + turn * (transform->Position() - aroundPoint));
  transform->SetRotation(turn * transform->Rotation());
}

void TweenRotate::Reset() {
  TweenVector3::Reset();
  // Once rotateRound is off, the old point, axis and angle are no longer read.
  rotateRound = disableFixing = false;
}

}  // namespace TweenUI
