// Components that pull their object after others, once the frame's hooks and animations have run.
//
//   PositionConstraint: {sources: [/Hook], weight: 0.5, offset: [0, -1]}
//   RotationConstraint: {sources: [{object: /Left, weight: 3}, /Right]}
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct ConstraintSource {
  Ref<SceneObject> object;
  float weight = 1;
};

template <>
struct Codec<ConstraintSource> : PlainCodec<ConstraintSource> {
  static void Read(ConstraintSource& source, const Json& data, DataReader& reader);
  static void Copy(ConstraintSource& to, const ConstraintSource& from, Copier& copier);
};

// At weight 1 the object follows the weighted mean of the sources; at 0 it is at rest, which is
// where anybody else last put it. Disabled, or without a source, it leaves the object alone.
class Constraint : public Component {
 public:
  float Weight() const { return _weight; }
  void SetWeight(float weight) { _weight = weight; }

  std::vector<ConstraintSource>& Sources() { return _sources; }
  void AddSource(Ref<SceneObject> object, float weight = 1) {
    _sources.push_back({object, weight});
  }

  static void ApplyAll();

 protected:
  Constraint();

  // The weighted mean of `of(source)`.
  template <class Value, class Of>
  Value Mean(Of of) const;
  // Towards a place in the world; axes that are 0 in `axes` stay at rest.
  void PullPosition(Vec3 goal, Vec3 axes = Vec3(1));
  void PullRotation(Quat goal);

 private:
  virtual void Apply() = 0;

  std::vector<ConstraintSource> _sources;
  float _weight = 1;

  // All local.
  Vec3 _restPosition;
  Quat _restRotation;
  std::optional<Vec3> _writtenPosition;
  std::optional<Quat> _writtenRotation;

  ENGINE_COMPONENT(Constraint, Component, Fields(_sources, _weight), Operations(SetWeight));
};

class PositionConstraint : public Constraint {
 public:
  // In the world.
  void SetOffset(Vec3 offset) { _offset = offset; }

 private:
  void Apply() override;

  Vec3 _offset;
  Vec3 _axes{1};

  ENGINE_COMPONENT(PositionConstraint, Constraint, Fields(_offset, _axes));
};

class RotationConstraint : public Constraint {
 public:
  void SetOffset(Quat offset) { _offset = offset; }

 private:
  void Apply() override;

  Quat _offset{1, 0, 0, 0};

  ENGINE_COMPONENT(RotationConstraint, Constraint, Fields(_offset));
};

// Moves and turns the object as a child of the source would be, but does not scale it.
class ParentConstraint : public Constraint {
 public:
  // Along the source's axes.
  void SetOffset(Vec3 position, Quat rotation = {1, 0, 0, 0}) {
    _offset = position;
    _rotationOffset = rotation;
  }

 private:
  void Apply() override;

  Vec3 _offset;
  Quat _rotationOffset{1, 0, 0, 0};

  ENGINE_COMPONENT(ParentConstraint, Constraint, Fields(_offset, _rotationOffset));
};

}  // namespace engine
