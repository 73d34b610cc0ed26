// The interfaces and the data that movers, clampers and scalers share. They work in the plane, and
// write a z of 0.
#pragma once

#include "kit/Config.h"
#include "kit/events/TypedEvents.h"
#include "kit/utils/Tweening.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

struct IPositionSetter {
  virtual ~IPositionSetter() = default;
  virtual void SetPosition(Vec2 position) = 0;
};

struct IJumper {
  virtual ~IJumper() = default;
  virtual void Jump() = 0;
};

struct IMovementBehaviour {
  virtual ~IMovementBehaviour() = default;
  virtual void Begin() = 0;
  // Raises no completion.
  virtual void End() = 0;
};

template <class T>
struct IMovementDataChanger {
  virtual ~IMovementDataChanger() = default;
  virtual void ChangeData(Config<T> data) = 0;
};

template <class T>
struct IConditionalValueGetter {
  virtual ~IConditionalValueGetter() = default;
  // The nearest value that is allowed.
  virtual T GetValue(T value) = 0;
};

inline Vec2 PositionOf(const SceneObject& object, bool local) {
  return local ? object.LocalPosition() : object.Position();
}
inline void PutAt(SceneObject& object, Vec3 position, bool local) {
  local ? object.SetLocalPosition(position) : object.SetPosition(position);
}

// One tween for each point, one after another; `step` makes it, given its share of the time.
Sequence ThroughPoints(const auto& points, float seconds, auto step) {
  Sequence sequence = Tweens::Sequence();
  for (const auto& point : points) sequence.Append(step(point, seconds / points.size()));
  return sequence;
}

class DurationlyVector3Array : public DurationData {
 public:
  const std::vector<Vec3>& Vector3Values() const { return _vector3values; }

 private:
  std::vector<Vec3> _vector3values;

  ENGINE_TYPE(DurationlyVector3Array, DurationData, Fields(_vector3values));
};

class SequenceData : public DurationlyVector3Array {
 public:
  Ease EaseType() const { return _easeType; }
  LoopType LoopingType() const { return _loopingType; }
  bool IsRelative() const { return _isRelative; }
  int LoopsCount() const { return _loopsCount; }

  // Through its points, with its ease and its loops over the whole.
  Tween Play(auto step) const {
    return ThroughPoints(Vector3Values(), Duration(), step)
        .Ease(_easeType)
        .Loops(_loopsCount, _loopingType);
  }

 private:
  Ease _easeType = Ease::Linear;
  LoopType _loopingType = LoopType::Restart;
  bool _isRelative = false;
  // `Forever`, -1, loops until it is stopped.
  int _loopsCount = 1;

  ENGINE_TYPE(SequenceData, DurationlyVector3Array,
              Fields(_easeType, _loopingType, _isRelative, (_loopsCount, AtLeast(Forever))));
};

// Base of components that act on `selfTransform`, which is their own object unless data says so.
class TransformComponent : public Component {
 protected:
  TransformComponent() = default;

  Ref<SceneObject> Self() const { return _selfTransform ? _selfTransform : Ref(&Object()); }

 private:
  Ref<SceneObject> _selfTransform;

  ENGINE_COMPONENT(TransformComponent, Component, Fields(_selfTransform));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule
