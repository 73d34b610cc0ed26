/*
 * Moves and turns objects towards their sources in the frame's layout phase. Each enabled
 * constraint with a source to follow makes a goal of the sources' mean and its offset, and hands
 * it to `PullPosition` or `PullRotation`. Those blend from a remembered rest pose and note what
 * they wrote, so that the next frame can tell its own result from a move by others.
 */
#include "engine/animation/Constraints.h"

#include "engine/render/Roster.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

constexpr int BeforeOtherLayout = -100;
const FrameStep constrain(Phase::Layout, Constraint::ApplyAll, BeforeOtherLayout);

bool Pulls(const ConstraintSource& source) { return source.object && source.weight > 0; }

Vec3 Mix(Vec3 from, Vec3 to, float amount) { return Lerp(from, to, amount); }
Quat Mix(Quat from, Quat to, float amount) { return glm::slerp(from, to, Clamp01(amount)); }

}  // namespace

void Codec<ConstraintSource>::Read(ConstraintSource& source, const Json& data, DataReader& reader) {
  if (data.IsMap()) data.AllowOnly({"object", "weight"});
  source = {ReadValue<Ref<SceneObject>>(data.IsMap() ? data.At("object") : data, reader),
            data["weight"].Or(1.f)};
}

void Codec<ConstraintSource>::Copy(ConstraintSource& to, const ConstraintSource& from,
                                   Copier& copier) {
  Codec<Ref<SceneObject>>::Copy(to.object, from.object, copier);
  to.weight = from.weight;
}

Constraint::Constraint() { Roster<Constraint>::Join(*this); }

void Constraint::ApplyAll() {
  Roster<Constraint>::ForEachEnabled([](Constraint& constraint) {
    if (std::ranges::any_of(constraint._sources, Pulls)) constraint.Apply();
  });
}

template <class Value, class Of>
Value Constraint::Mean(Of of) const {
  Value mean{};
  float total = 0;
  for (const ConstraintSource& source : _sources) {
    if (!Pulls(source)) continue;
    total += source.weight;
    // A running mean: sources of weight 3 and 1 are mixed in by 3/3, then by 1/4. The first amount
    // is 1, so the initial value leaves no trace.
    mean = Mix(mean, std::invoke(of, *source.object), source.weight / total);
  }
  return mean;
}

void Constraint::PullPosition(Vec3 goal, Vec3 axes) {
  SceneObject& object = Object();
  // A position other than the last one written becomes the new rest. Blending from the present
  // place instead would creep: at weight 0.5 from 0 towards 10, it gives 5, then 7.5.
  if (object.LocalPosition() != _writtenPosition) _restPosition = object.LocalPosition();
  if (Ref<SceneObject> parent = object.Parent()) goal = parent->InverseTransformPoint(goal);
  object.SetLocalPosition(glm::mix(_restPosition, goal, axes * Clamp01(_weight)));
  _writtenPosition = object.LocalPosition();
}

void Constraint::PullRotation(Quat goal) {
  SceneObject& object = Object();
  if (object.LocalRotation() != _writtenRotation) _restRotation = object.LocalRotation();
  // Set in the world only to read the goal back relative to the parent, as the rest is.
  object.SetRotation(goal);
  object.SetLocalRotation(Mix(_restRotation, object.LocalRotation(), _weight));
  _writtenRotation = object.LocalRotation();
}

void PositionConstraint::Apply() {
  PullPosition(Mean<Vec3>(&SceneObject::Position) + _offset, _axes);
}

void RotationConstraint::Apply() { PullRotation(Mean<Quat>(&SceneObject::Rotation) * _offset); }

void ParentConstraint::Apply() {
  PullPosition(Mean<Vec3>(
      [&](const SceneObject& source) { return source.Position() + source.Rotation() * _offset; }));
  PullRotation(Mean<Quat>(&SceneObject::Rotation) * _rotationOffset);
}

}  // namespace engine
